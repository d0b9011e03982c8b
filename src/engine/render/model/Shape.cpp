/*
 * Builds meshes from numbered points and a flat list of face corners, which the face sizes cut up
 * again. Most generators lay out rings of point numbers, stitch neighbouring rings with JoinRings
 * and close the ends with caps. Winding has to come out clockwise from outside: convex shapes
 * round the origin leave that to AddOutwardFace, the others get it from the order of their rings.
 * Rings may shrink to one repeated point, because AddFace removes the corners that coincide.
 */
#include "engine/render/model/Shape.h"

#include <map>
#include <numeric>
#include <utility>

#include "engine/math/Random.h"

namespace ossmark {

int Shape::AddPoint(const Vec3& point) {
    points.push_back(point);
    return static_cast<int>(points.size()) - 1;
}

int Shape::AddPoint(const Vec3& point, const Color& tint) {
    tints.push_back(tint);
    return AddPoint(point);
}

// Skips a corner equal to the one after it, counted round the end. {4, 4, 7, 6} becomes the
// triangle 4, 7, 6, while {4, 4, 6, 6} keeps two corners and is taken back whole, so no size is
// recorded for it.
void Shape::AddFace(std::span<const int> face) {
    const size_t first = corners.size();
    for (size_t i = 0; i < face.size(); ++i) {
        if (face[i] != face[(i + 1) % face.size()]) corners.push_back(face[i]);
    }
    if (corners.size() < first + 3) return corners.resize(first);
    faceSizes.push_back(static_cast<int>(corners.size() - first));
}

Bounds Shape::Measure() const {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Add(point);
    return bounds;
}

// Sums the triangles fanned out from the first corner. The face needs at least one corner; with
// fewer than three the result is zero.
Vec3 FaceNormal(std::span<const Vec3> points, std::span<const int> face) {
    const Vec3& origin = points[face[0]];
    Vec3 sum{0};
    for (size_t i = 2; i < face.size(); ++i) sum += cross(points[face[i - 1]] - origin, points[face[i]] - origin);
    return sum;
}

// A Catmull-Rom curve, which passes through the given points. Four points with 3 steps give 3 * 3
// + 1 = 10; 1 step returns the path as it was. The path must not be empty.
std::vector<Vec3> Smoothed(std::span<const Vec3> path, int steps) {
    const int last = static_cast<int>(path.size()) - 1;
    // The ends have no neighbour beyond them, so the end point stands in for it.
    const auto at = [&](int i) { return path[std::clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(path.back());
    return curve;
}

namespace shapes {
namespace {

using Ring = std::vector<int>;

/// For convex shapes round the origin, where the winding follows from the position.
void AddOutwardFace(Shape& shape, std::vector<int> face) {
    // Seen from the origin, an outward normal leans the same way as the face's own corners; a
    // negative product means that the corners run the wrong way round.
    if (dot(FaceNormal(shape.points, face), shape.points[face[0]]) < 0) std::ranges::reverse(face);
    shape.AddFace(face);
}

/// The rings run clockwise, seen from beyond the upper one.
void JoinRings(Shape& shape, const Ring& lower, const Ring& upper, bool wraps = true) {
    // Both rings need the same number of points, paired by position. Without wrapping, the quad
    // from the last point back to the first is left out.
    for (size_t i = 0; i + (wraps ? 0 : 1) < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        shape.AddFace({lower[i], lower[next], upper[next], upper[i]});
    }
}

Ring Reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

/// Positive for a clockwise turn in (x, z).
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 1) goes up, then right, and gives
    // 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

float TwiceArea(std::span<const Vec2> outline) {
    float sum = 0;
    for (size_t i = 2; i < outline.size(); ++i) sum += Turn(outline[0], outline[i - 1], outline[i]);
    return sum;
}

/// Clips ears off a clockwise outline.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    // Holds the numbers of the corners not yet cut off, so the triangles refer to the outline as
    // passed in. An outline of n corners gives n - 2 of them.
    Ring left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& ear) {
        const Vec2 &a = outline[ear[0]], &b = outline[ear[1]], &c = outline[ear[2]];
        // An ear turns clockwise and has no other remaining corner inside it or on its edge.
        // Corners at the same place as one of its own are passed over, or an outline that touches
        // itself would block its own ears.
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2& p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() > 2) {
        // The search stops at the last corner even if that is no ear, so each round removes one
        // corner and the loop ends.
        size_t i = 0;
        while (i + 1 < left.size() && !isEar(earAt(i))) ++i;
        triangles.push_back(earAt(i));
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
    }
    return triangles;
}

// Moves a corner inwards so that both of its edges shift by the given distance. For edges (0, 1)
// and (1, 0) the sum (1, 1) is divided by 1, and the corner moves by (1, -1) times the distance.
// The floor of 0.4 keeps very sharp corners from shooting far off.
Vec2 Inset(std::span<const Vec2> outline, size_t i, float by) {
    const Vec2 in = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
    const Vec2 out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
    const Vec2 along = (in + out) / std::max(1 + dot(in, out), 0.4f);
    return outline[i] + Vec2(along.y, -along.x) * by;
}

// Splits each triangle into four and pushes the new points out to radius 1. It steps through the
// corners in threes, so the shape may hold nothing but triangles.
void Subdivide(Shape& sphere) {
    const std::vector<int> corners = std::exchange(sphere.corners, {});
    sphere.faceSizes.clear();
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // Two triangles share an edge but run along it in opposite directions. The sorted pair
        // makes both find the same middle, so 12 points with 30 edges become 42.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        if (isNew) entry->second = sphere.AddPoint(Normalized(sphere.points[a] + sphere.points[b]));
        return entry->second;
    };
    for (size_t i = 0; i < corners.size(); i += 3) {
        const int a = corners[i], b = corners[i + 1], c = corners[i + 2];
        const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        for (const auto& face : {Ring{a, ab, ca}, Ring{b, bc, ab}, Ring{c, ca, bc}, Ring{ab, bc, ca}}) {
            sphere.AddFace(face);
        }
    }
}

}  // namespace

Shape Box(const Vec3& size, float bevel) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // Stopping short of half the smallest side leaves each face some area: a unit cube takes a
    // bevel of at most 0.475.
    bevel = std::min({bevel, half.x * 0.95f, half.y * 0.95f, half.z * 0.95f});

    // Bit n of a corner's number is its side on axis n. A bevelled corner has a point on each of its three faces.
    Shape box;
    const int perCorner = bevel > 0 ? 3 : 1;
    // With one point per corner the axis drops out, as anything modulo 1 is 0, and the loops below
    // serve both cases.
    const auto point = [&](int corner, int axis) { return corner * perCorner + axis % perCorner; };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < perCorner; ++axis) {
            // The point stays at full reach on its own axis and draws back by the bevel on the
            // other two. For size 2 and bevel 0.1, corner 7 has (1, 0.9, 0.9) on axis 0.
            Vec3 reach = half - bevel;
            reach[axis] = half[axis];
            box.AddPoint(side * reach);
        }
        if (bevel > 0) AddOutwardFace(box, {point(corner, 0), point(corner, 1), point(corner, 2)});
    }
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3, alongA = 1 << a, alongB = 1 << b, alongC = 1 << c;
        for (const int from : {0, alongA}) {
            AddOutwardFace(box, {point(from, a), point(from | alongB, a), point(from | alongB | alongC, a),
                                 point(from | alongC, a)});
        }
        if (bevel <= 0) continue;
        // The four edges parallel to axis a, each with a strip between its face on axis b and its
        // face on axis c.
        for (const int from : {0, alongB, alongC, alongB | alongC}) {
            AddOutwardFace(box, {point(from, b), point(from | alongA, b), point(from | alongA, c), point(from, c)});
        }
    }
    return box;
}

// The cross-section is a right triangle, at full height on the -z side and sloping down towards
// +z.
Shape Wedge(const Vec3& size) {
    Shape wedge;
    for (const float x : {-0.5f, 0.5f}) {
        for (const Vec2& yz : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f)}) {
            wedge.AddPoint(Vec3(x, yz) * size);
        }
    }
    JoinRings(wedge, {0, 1, 2}, {3, 4, 5});
    wedge.AddFace({2, 1, 0});
    wedge.AddFace({3, 4, 5});
    return wedge;
}

// An open profile has to run upwards for its faces to look outwards; a closed one goes up on the
// outside and comes back down on the inside.
Shape Lathe(std::span<const Vec2> profile, bool closed, int sides, float arc) {
    const bool whole = arc >= 360;
    if (!whole && !closed) {
        // A slice is closed along the axis.
        std::vector<Vec2> slice(profile.begin(), profile.end());
        // Ends already on the axis need no extra point. The call below passes a closed profile, so
        // it does not come back here.
        if (slice.back().x > 0) slice.emplace_back(0, slice.back().y);
        if (slice.front().x > 0) slice.emplace_back(0, slice.front().y);
        return Lathe(slice, true, sides, arc);
    }
    const float step = arc * degreesToRadians / static_cast<float>(sides);
    // Half a step turns a flat side, not an edge, towards +z, so four sides line up with the axes.
    // A slice is centred on +z instead.
    const float start = whole ? step / 2 : -arc * degreesToRadians / 2;
    Shape lathe;
    std::vector<Ring> rings;
    for (const Vec2& level : profile) {
        Ring& ring = rings.emplace_back();
        // A slice has a column of points at both of its ends: 4 sides need 5.
        for (int i = 0; i < sides + (whole ? 0 : 1); ++i) {
            const float angle = start + step * static_cast<float>(i);
            const Vec3 point(level.x * std::sin(angle), level.y, level.x * std::cos(angle));
            // A level on the axis is one point repeated, which makes its quads triangles and lets
            // AddFace drop its cap. The radius must be exactly 0 for this.
            ring.push_back(level.x == 0 && i > 0 ? ring[0] : lathe.AddPoint(point));
        }
    }
    for (size_t i = 0; i + (closed ? 0 : 1) < rings.size(); ++i) {
        JoinRings(lathe, rings[i], rings[(i + 1) % rings.size()], whole);
    }
    if (!closed) {
        lathe.AddFace(Reversed(rings.front()));
        lathe.AddFace(rings.back());
    }
    if (!whole) {
        Ring first, last;
        for (const Ring& ring : rings) {
            first.push_back(ring.front());
            last.push_back(ring.back());
        }
        lathe.AddFace(first);
        lathe.AddFace(Reversed(last));
    }
    return lathe;
}

// Starts from the 20 faces of an icosahedron, and each level of detail multiplies them by four:
// 80, 320, 1280.
Shape Icosphere(int detail) {
    Shape sphere;
    const int top = sphere.AddPoint(worldUp), bottom = sphere.AddPoint(-worldUp);
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * pi / 5;
        sphere.AddPoint(Normalized(Vec3(std::sin(angle), i % 2 ? -0.5f : 0.5f, std::cos(angle))));
    }
    const auto belt = [](int i) { return 2 + i % 10; };
    for (int i = 0; i < 10; ++i) {
        // The belt zigzags between two heights, so three points in a row make a triangle, and
        // points i and i + 2 share a height and reach to the pole on their side.
        AddOutwardFace(sphere, {belt(i), belt(i + 1), belt(i + 2)});
        AddOutwardFace(sphere, {belt(i), belt(i + 2), i % 2 ? bottom : top});
    }
    for (int i = 0; i < detail; ++i) Subdivide(sphere);
    return sphere;
}

Shape Rock(const Vec3& size, int detail, Random& random) {
    Shape rock = Icosphere(detail);
    // Without a random turn the regular pattern of the icosphere would lie the same way in each
    // rock. The draws follow a fixed order, so changing that order changes the rocks.
    const Quat turn = Euler(random.OnUnitSphere() * 180.f);
    for (Vec3& point : rock.points) point = turn * point * random.Range(0.95f, 1.25f);

    // Each cut presses what lies beyond a plane into it, as if a slab had split off.
    for (int cut = 0; cut < 4 + 5 * detail; ++cut) {
        const Vec3 normal = cut == 0 ? worldUp : random.OnUnitSphere();
        const float reach = random.Range(0.72f, 0.92f);
        // A point 1.1 out along the normal with a reach of 0.8 moves back by 0.3; points short of
        // the plane stay put.
        for (Vec3& point : rock.points) point -= normal * std::max(dot(point, normal) - reach, 0.f);
    }
    const Bounds bounds = rock.Measure();
    // The cuts leave the rock uneven, so it is centred and stretched to fill the size asked for.
    for (Vec3& point : rock.points) point = (point - bounds.Center()) / bounds.Size() * size;
    return rock;
}

Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    // Both Inset and Triangulate count on a clockwise outline.
    if (TwiceArea(outline) < 0) std::ranges::reverse(outline);
    const float half = depth / 2;
    // Keeps the levels in rising order: depth 1 with bevel 0.6 is held to 0.475, giving heights
    // -0.5, -0.025, 0.025 and 0.5.
    bevel = std::min(bevel, half * 0.95f);
    std::vector<Vec2> levels{{bevel, -half}, {bevel, half}};
    if (bevel > 0) levels.insert(levels.begin() + 1, {{0, bevel - half}, {0, half - bevel}});

    Shape solid;
    std::vector<Ring> rings;
    for (const Vec2& level : levels) {
        Ring& ring = rings.emplace_back();
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 point = Inset(outline, i, level.x);
            ring.push_back(solid.AddPoint({point.x, level.y, point.y}));
        }
    }
    for (size_t i = 1; i < rings.size(); ++i) JoinRings(solid, rings[i - 1], rings[i]);
    // The outline may be concave but faces must be convex, hence the triangles. Rings keep the
    // outline's numbering, so one set serves both caps, reversed for the lower one.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        solid.AddFace({rings.back()[a], rings.back()[b], rings.back()[c]});
        solid.AddFace({rings.front()[c], rings.front()[b], rings.front()[a]});
    }
    return solid;
}

// Needs at least two points, since the radius is blended by i / last.
Shape Pipe(std::span<const Vec3> path, const Vec2& radii, int sides) {
    Shape pipe;
    const size_t last = path.size() - 1;
    Quat frame{1, 0, 0, 0};
    Ring previous;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 in = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec3 out = Normalized(path[std::min(i + 1, last)] - path[i]);
        // The frame carries on from the previous point and turns just enough to follow the path.
        // Building it afresh each time could twist the rings against each other, and JoinRings
        // pairs their points by number.
        frame = FromToRotation(frame * worldUp, in + out) * frame;
        const float radius = Lerp(radii.x, radii.y, static_cast<float>(i) / static_cast<float>(last));
        Ring ring;
        for (int side = 0; side < sides; ++side) {
            const float angle = (static_cast<float>(side) + 0.5f) * 2 * pi / static_cast<float>(sides);
            ring.push_back(pipe.AddPoint(path[i] + frame * Vec3(std::sin(angle), 0, std::cos(angle)) * radius));
        }
        if (i == 0) {
            pipe.AddFace(Reversed(ring));
        } else {
            JoinRings(pipe, previous, ring);
        }
        previous = std::move(ring);
    }
    pipe.AddFace(previous);
    return pipe;
}

}  // namespace shapes
}  // namespace ossmark
