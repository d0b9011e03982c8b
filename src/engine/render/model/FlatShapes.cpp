/*
 * Builds flat meshes that face up. All but the ground start as rows of points whose tints carry
 * the fade, and JoinGrid turns the rows into quads; the order of the points sets the winding and
 * so which way a face looks. Strips and cracks share AddBand, which appends to a shape that may
 * already hold other bands. The ground joins its own cells.
 */
#include "engine/render/model/FlatShapes.h"

#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace ossmark::shapes {
namespace {

/// One of the parallel lines that make up a flat shape.
struct Lane {
    float position;
    float alpha;
};

Color Faded(float alpha) {
    return Color{}.WithAlpha(alpha);
}

/// Joins the points from `first` on, which were added row by row: along +x, then along +z.
void JoinGrid(Shape& shape, int first, int columns) {
    for (int at = first; at + columns < static_cast<int>(shape.points.size()); ++at) {
        // The last point of a row starts no quad. With 4 columns that is point 3, whose `at + 1`
        // would already lie in the next row.
        if ((at - first + 1) % columns == 0) continue;
        std::array quad{at, at + columns, at + columns + 1, at + 1};

        // The diagonal avoids a lone opaque corner, which rounds the corners of a soft plane alike.
        const auto alpha = [&](int corner) { return shape.tints[quad[corner]].a; };
        // Merge fans a face from its first corner, so the cut joins corners 0 and 2. Alphas of 1,
        // 0, 0, 0 give sums of 1 and 0, and the rotation moves the cut to two clear corners.
        if (alpha(0) + alpha(2) > alpha(1) + alpha(3)) std::ranges::rotate(quad, quad.begin() + 1);
        shape.AddFace(quad);
    }
}

// Width 4 with soft 1 gives lanes at -2, -1, 1 and 2 with alphas 0, 1, 1 and 0. Once soft reaches
// half the width, the opaque lanes would meet or cross, so a single one in the middle replaces
// them.
std::vector<Lane> LanesAcross(float width, float soft) {
    const float half = width / 2;
    if (soft <= 0) return {{-half, 1}, {half, 1}};
    if (soft >= half) return {{-half, 0}, {0, 1}, {half, 0}};
    return {{-half, 0}, {soft - half, 1}, {half - soft, 1}, {half, 0}};
}

void AddBand(Shape& shape, std::span<const Vec3> path, const StripStyle& style, Random& random) {
    const int first = static_cast<int>(shape.points.size());
    const size_t last = path.size() - 1;
    // The lanes are laid out for width 1 and scaled at each point, so the fade narrows with the
    // strip. Soft 0.5 on widths 2 and 1 is a share of 0.25: 0.5 at the start, 0.25 at the end.
    const std::vector<Lane> lanes = LanesAcross(1, style.soft / std::max(style.widths.x, style.widths.y));
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 in = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec3 out = Normalized(path[std::min(i + 1, last)] - path[i]);
        // Lengthens the sideways step at a bend to keep the strip's width: a right angle gives
        // 1.41. The floor of 0.5 limits this for turns sharper than 120 degrees.
        const Vec3 right = cross(worldUp, in + out) / std::max(1 + dot(in, out), 0.5f);
        const float width = Lerp(style.widths.x, style.widths.y, static_cast<float>(i) / static_cast<float>(last));
        // A path of two points, such as a dash, keeps its ends, since clearing both would leave
        // nothing opaque.
        const bool fadedEnd = style.soft > 0 && last > 1 && (i == 0 || i == last);
        const Vec2 sideScale(1 + random.Range(-style.ragged, style.ragged),
                             1 + random.Range(-style.ragged, style.ragged));
        for (const Lane& lane : lanes) {
            const float across = lane.position * width * sideScale[lane.position > 0];
            shape.AddPoint(path[i] + right * (style.offset + across), Faded(fadedEnd ? 0 : lane.alpha));
        }
    }
    JoinGrid(shape, first, static_cast<int>(lanes.size()));
}

void AddCrack(Shape& shape, Vec3 at, float heading, float length, float width, int forks, Random& random) {
    constexpr int steps = 5;
    std::vector<Vec3> path{at};
    for (int i = 0; i < steps; ++i) {
        at += AngleAxis(heading + random.Range(-45.f, 45.f), worldUp) * worldForward * (length / steps);
        path.push_back(at);
        if (forks > 0 && i < 3 && random.Value() < 0.45f) {
            AddCrack(shape, at, heading + (i % 2 ? 60.f : -60.f), length / 2, width * 0.6f, forks - 1, random);
        }
    }
    AddBand(shape, path, {.widths = {width, 0}, .ragged = 0.4f}, random);
}

/// Smooth, from 0 to 1, with about one bump to a unit.
float Noise(const Vec2& at, uint64_t seed) {
    const Vec2 cell = glm::floor(at), t = glm::smoothstep(0.f, 1.f, at - cell);
    const auto corner = [&](int x, int y) {
        const auto column = static_cast<int64_t>(cell.x) + x, row = static_cast<int64_t>(cell.y) + y;
        // The value depends only on the seed and the corner's whole coordinates, so neighbouring
        // cells agree on the corners they share and no seam shows.
        return Random(seed + static_cast<uint64_t>(column * 73856093 + row * 19349663)).Value();
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

}  // namespace

Shape Plane(const Vec2& size, float soft) {
    Shape plane;
    const std::vector<Lane> columns = LanesAcross(size.x, soft);
    for (const Lane& row : LanesAcross(size.y, soft)) {
        for (const Lane& column : columns) {
            plane.AddPoint({column.position, 0, row.position}, Faded(row.alpha * column.alpha));
        }
    }
    JoinGrid(plane, 0, static_cast<int>(columns.size()));
    return plane;
}

Shape Disc(const Vec2& radii, const DiscStyle& style, Random& random) {
    std::vector<Lane> rings{{style.hole, 1}, {1, 1}};
    if (style.soft > 0) {
        // With a hole both edges fade, so each gets at most half the band. Hole 0.5 and soft 0.4
        // give 0.25, and the two opaque rings coincide at 0.75.
        const float band = 1 - style.hole, soft = std::min(style.soft, style.hole > 0 ? band / 2 : 1);
        rings = {{style.hole + (style.hole > 0 ? soft : 0), 1}, {1 - soft, 1}, {1 - soft / 2, 0.35f}, {1, 0}};
        if (style.hole > 0) rings.insert(rings.begin(), {style.hole, 0});
    }
    // Running from the outside in makes the quads of JoinGrid face up; the other order would turn
    // them down.
    std::ranges::reverse(rings);

    Shape disc;
    const float firstReach = 1 - style.ragged * random.Value();
    for (int i = 0; i <= style.sides; ++i) {
        const float angle =
            (static_cast<float>(i) / static_cast<float>(style.sides) - 0.5f) * style.arc * degreesToRadians;
        // The first and last spokes share one reach, so a full circle closes without a step.
        const float reach = i % style.sides == 0 ? firstReach : 1 - style.ragged * random.Value();
        const Vec3 edge(std::sin(angle) * radii.x * reach, 0, std::cos(angle) * radii.y * reach);
        for (const Lane& ring : rings) disc.AddPoint(edge * ring.position, Faded(ring.alpha));
    }
    JoinGrid(disc, 0, static_cast<int>(rings.size()));
    return disc;
}

Shape Strip(std::span<const Vec3> path, const StripStyle& style, Random& random) {
    Shape strip;
    if (style.dash.x <= 0) {
        AddBand(strip, path, style, random);
        return strip;
    }
    Keyframes<Vec3> byDistance{{{0, path[0]}}};
    for (size_t i = 1; i < path.size(); ++i) {
        byDistance.keys.push_back({byDistance.EndTime() + distance(path[i - 1], path[i]), path[i]});
    }
    // A dash that would pass the end is dropped: on 12 metres, 3 drawn and 2 left out give only 0
    // to 3 and 5 to 8.
    for (float at = 0; at + style.dash.x <= byDistance.EndTime(); at += style.dash.x + std::max(style.dash.y, 0.f)) {
        AddBand(strip, std::array{byDistance.Evaluate(at), byDistance.Evaluate(at + style.dash.x)}, style, random);
    }
    return strip;
}

Shape Crack(float length, float width, Random& random) {
    Shape crack;
    for (const float heading : {0.f, 170.f}) AddCrack(crack, Vec3(0), heading, length / 2, width, 1, random);
    return crack;
}

Shape Ground(const Vec2& size, const GroundStyle& style, Random& random) {
    Gradient colors;
    for (const Color& color : style.colors) colors.keys.push_back({static_cast<float>(colors.keys.size()), color});
    const uint64_t seed = random.Next();
    const glm::ivec2 cells = glm::max(glm::ivec2(size / style.cell), 1);

    Shape ground;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 at =
                (Vec2(column, row) / Vec2(cells) - 0.5f) * size + random.InsideUnitCircle() * style.cell * 0.3f;
            const float mottle =
                0.65f * Noise(at / style.mottle, seed) + 0.35f * Noise(at / style.mottle * 2.7f, seed + 1);
            // Distance from the level rectangle around the origin, 0 inside it. With a level of 20
            // by 20, the point (13, 14) is 3 and 4 outside, so 5 away.
            const float outside = length(glm::max(glm::abs(at) - style.level / 2.f, 0.f));
            const float dune = 0.8f * Noise(at / 11.f, seed + 2) + 0.2f * random.Value();
            ground.AddPoint({at.x, style.rise * InverseLerp(0, 10, outside) * dune, at.y},
                            colors.Evaluate(InverseLerp(0.2f, 0.8f, mottle) * colors.EndTime()));
        }
    }
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const int at = row * (cells.x + 1) + column;
            std::array quad{at, at + cells.x + 1, at + cells.x + 2, at + 1};
            std::rotate(quad.begin(), quad.begin() + random.Range(0, 2), quad.end());
            // Four shifted and raised corners need not lie in one plane, and Merge gives a face a
            // single normal, so each triangle is a face.
            ground.AddFace({quad[0], quad[1], quad[2]});
            ground.AddFace({quad[0], quad[2], quad[3]});
        }
    }
    return ground;
}

}  // namespace ossmark::shapes
