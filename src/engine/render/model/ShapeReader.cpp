/*
 * Turns a part's node from the content into a Shape. The table of kinds ties a key to the function
 * that makes the shape and to the options it takes; Of finds the entry, HasOption tells which keys
 * belong to it, and Read does the work. Read makes the shape upright, then bends it, then lays it
 * along its axis. That order matters, because taper and skew follow the shape's own height, not
 * the height it ends up with.
 */
#include "engine/render/model/ShapeReader.h"

#include "engine/math/Random.h"
#include "engine/render/model/FlatShapes.h"
#include "engine/render/model/Palette.h"
#include "engine/render/model/PartValues.h"

namespace ossmark {
namespace {

using Source = ShapeKind::Source;
using Form = ShapeKind::Form;

// The limits apply to a value that is given; the fallback is returned unchecked.
int CountOr(const Source& source, std::string_view key, int fallback, int least, int most) {
    const Node* value = source.part.Find(key);
    return value ? IntWithin(*value, least, most) : fallback;
}

int Sides(const Source& source, int fallback = 8) {
    return CountOr(source, "sides", fallback, 3, 128);
}

std::vector<Vec2> Points(const Source& source, size_t least) {
    std::vector<Vec2> points;
    for (const Node& point : AtLeast(source.value, least)) points.push_back(point.AsVec2());
    return points;
}

// The option is a switch or a number: true means 3 pieces between points, false or nothing means
// 1, which leaves the path as it is. The switch is tested first, since CountOr would read the word
// as a number.
std::vector<Vec3> Path(const Source& source) {
    const Node* smooth = source.part.Find("smooth");
    const bool isSwitch = smooth && (smooth->Text() == "true" || smooth->Text() == "false");
    const int steps = isSwitch ? (smooth->Bool() ? 3 : 1) : CountOr(source, "smooth", 1, 1, 32);
    return Smoothed(ReadPath(source.value), steps);
}

Shape Scaled(Shape shape, const Vec3& scale) {
    for (Vec3& point : shape.points) point *= scale;
    return shape;
}

// Shared by the kinds that turn a profile, so that sides and arc mean the same for them. The
// number of sides passed in counts only when the part gives none.
Shape Turned(const Source& source, std::span<const Vec2> profile, bool closed = false, int sides = 8) {
    return shapes::Lathe(profile, closed, Sides(source, sides), FloatOr(source.part, "arc", 360));
}

Shape MakeBox(const Source& source) {
    return shapes::Box(source.value.AsVec3(), source.bevel);
}

Shape MakeWedge(const Source& source) {
    return shapes::Wedge(source.value.AsVec3());
}

// For radius 0.5, height 2 and bevel 0.1 the profile is (0.4, -1), (0.5, -0.9), (0.5, 0.9), (0.4,
// 1).
Shape MakeCylinder(const Source& source) {
    const float radius = source.value.AsVec2().x, half = source.value.AsVec2().y / 2;
    const float bevel = std::min({source.bevel, radius, half}), hole = FloatOr(source.part, "hole", 0);
    std::vector<Vec2> profile{{radius - bevel, -half}, {radius - bevel, half}};
    if (bevel > 0) profile.insert(profile.begin() + 1, {{radius, bevel - half}, {radius, half - bevel}});
    // The hole's wall runs back down, which closes the profile; Lathe then makes a tube and adds
    // no caps.
    if (hole > 0) profile.insert(profile.end(), {{hole, half}, {hole, -half}});
    return Turned(source, profile, hole > 0);
}

Shape MakeCone(const Source& source) {
    const Vec2 size = source.value.AsVec2();
    // The upper radius is exactly 0, so Lathe makes a single tip.
    return Turned(source, std::array{Vec2(size.x, -size.y / 2), Vec2(0, size.y / 2)});
}

// Turns an arc of the unit circle from the lowest latitude up to the pole, then scales it, so the
// value holds a radius for each axis. A dome starts at latitude 0 with radius 1, and Lathe caps it
// there.
Shape Globe(const Source& source, float lowestLatitude, int bands) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = Lerp(lowestLatitude, pi / 2, static_cast<float>(i) / static_cast<float>(bands));
        // The cosine of a rounded pi / 2 is not quite 0, and Lathe merges a level into one point
        // only at exactly 0. Without this the pole would be a tiny ring.
        profile.emplace_back(std::cos(latitude) < 1e-4f ? 0 : std::cos(latitude), std::sin(latitude));
    }
    return Scaled(Turned(source, profile), source.value.AsVec3());
}

Shape MakeSphere(const Source& source) {
    // Half as many bands as sides keeps the facets about as tall as they are wide: 8 sides give 4
    // bands of 45 degrees. The dome covers half the height and so takes a quarter, 2 bands for 8
    // sides.
    return Globe(source, -pi / 2, std::max(3, (Sides(source) + 1) / 2));
}

Shape MakeDome(const Source& source) {
    return Globe(source, 0, std::max(2, (Sides(source) + 2) / 4));
}

Shape MakeIco(const Source& source) {
    // Each level has four times the faces of the one before, so 3 already means 1280.
    return Scaled(shapes::Icosphere(CountOr(source, "detail", 0, 0, 3)), source.value.AsVec3());
}

Shape MakeRock(const Source& source) {
    return shapes::Rock(source.value.AsVec3(), CountOr(source, "detail", 0, 0, 3), source.random);
}

Shape MakeTorus(const Source& source) {
    constexpr int tubeSides = 5;
    const Vec2 radii = source.value.AsVec2();
    std::vector<Vec2> profile;
    // Starts at the outermost point and goes upwards, the direction in which a closed profile
    // faces outwards. Radii 1 and 0.2 give (1.2, 0), then about (1.06, 0.19). The last point is
    // joined to the first by Lathe, so none is repeated.
    for (int i = 0; i < tubeSides; ++i) {
        const float angle = static_cast<float>(i) * 2 * pi / tubeSides;
        profile.emplace_back(radii.x + radii.y * std::cos(angle), radii.y * std::sin(angle));
    }
    return Turned(source, profile, true, 10);
}

Shape MakeLathe(const Source& source) {
    std::vector<Vec2> profile = Points(source, 2);
    // Lathe needs a rising profile, but content may list it from the top down.
    if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
    return Turned(source, profile);
}

// Extrusion always raises along y, so the outline and the result are rearranged for the other
// axes. The outline reads as (z, y) for axis 0, (x, z) for axis 1 and (x, y) for axis 2.
Shape MakeExtrusion(const Source& source) {
    const int axis = AxisOr(source.part, 0);
    std::vector<Vec2> outline = Points(source, 3);
    if (axis == 2) {
        // Swapping here is harmless to the winding, because Extrusion puts the outline in
        // clockwise order itself.
        for (Vec2& point : outline) point = {point.y, point.x};
    }
    Shape shape = shapes::Extrusion(std::move(outline), FloatOr(source.part, "depth", 1), source.bevel);
    for (Vec3& point : shape.points) {
        // Both moves cycle the three coordinates, which is a rotation. Exchanging just two would
        // mirror the shape and turn its faces inside out.
        if (axis == 0) point = {point.y, point.z, point.x};
        if (axis == 2) point = {point.z, point.x, point.y};
    }
    return shape;
}

Shape MakePipe(const Source& source) {
    return shapes::Pipe(Path(source), Vec2Or(source.part, "radius", Vec2(0.05f)), Sides(source, 5));
}

Shape MakePlane(const Source& source) {
    return shapes::Plane(source.value.AsVec2(), FloatOr(source.part, "soft", 0));
}

Shape MakeDisc(const Source& source) {
    const Node& part = source.part;
    const shapes::DiscStyle style{Sides(source, 16), FloatOr(part, "arc", 360), FloatOr(part, "hole", 0),
                                  FloatOr(part, "soft", 0), FloatOr(part, "ragged", 0)};
    return shapes::Disc(source.value.AsVec2(), style, source.random);
}

Shape MakeStrip(const Source& source) {
    const Node& part = source.part;
    const shapes::StripStyle style{Vec2Or(part, "width", Vec2(1)), FloatOr(part, "offset", 0), FloatOr(part, "soft", 0),
                                   FloatOr(part, "ragged", 0), Vec2Or(part, "dash", Vec2(0))};
    return shapes::Strip(Path(source), style, source.random);
}

Shape MakeCrack(const Source& source) {
    return shapes::Crack(source.value.Float(), FloatOr(source.part, "width", 0.12f), source.random);
}

Shape MakeGround(const Source& source) {
    const Node& part = source.part;
    const Vec2 size = source.value.AsVec2();
    // The colours are filled in below and need at least one entry. Without a level, the whole size
    // is used.
    shapes::GroundStyle style{{},
                              part.Find("cell") ? Positive(part["cell"]) : 3,
                              part.Find("mottle") ? Positive(part["mottle"]) : 14,
                              Vec2Or(part, "level", size),
                              FloatOr(part, "rise", 0)};
    for (const Node& color : AtLeast(part["colors"], 1))
        style.colors.push_back(source.palette.Read(color, source.random));
    return shapes::Ground(size, style, source.random);
}

// The name is both the key that picks the kind and the key that holds its main value. Of hands out
// pointers into this table, so it must stay unchanged while the program runs.
const std::vector<ShapeKind> kinds{
    {"box", Form::Solid, MakeBox, {"bevel"}},
    {"wedge", Form::Solid, MakeWedge, {}},
    {"cylinder", Form::Round, MakeCylinder, {"sides", "arc", "bevel", "hole"}},
    {"cone", Form::Round, MakeCone, {"sides", "arc"}},
    {"sphere", Form::Round, MakeSphere, {"sides", "arc"}},
    {"dome", Form::Round, MakeDome, {"sides", "arc"}},
    {"ico", Form::Round, MakeIco, {"detail"}},
    {"rock", Form::Solid, MakeRock, {"detail"}},
    {"torus", Form::Round, MakeTorus, {"sides", "arc"}},
    {"lathe", Form::Round, MakeLathe, {"sides", "arc"}},
    {"extrude", Form::Solid, MakeExtrusion, {"axis", "depth", "bevel"}},
    {"pipe", Form::Solid, MakePipe, {"radius", "sides", "smooth"}},
    {"plane", Form::Flat, MakePlane, {"soft"}},
    {"disc", Form::Flat, MakeDisc, {"sides", "arc", "hole", "soft", "ragged"}},
    {"strip", Form::Flat, MakeStrip, {"width", "offset", "smooth", "soft", "ragged", "dash"}},
    {"crack", Form::Flat, MakeCrack, {"width"}},
    {"ground", Form::Land, MakeGround, {"colors", "cell", "mottle", "level", "rise"}},
};

// Applies nose and tail first, then taper, then skew. With taper (0.5, 0.5) and skew (0.2, 0), a
// point at x = 1, z = 1 moves to (0.7, 0.5) at the top and to (0.85, 0.75) halfway up.
void Bend(Shape& shape, const Node& part, Random& random) {
    const Vec2 one(1), taper = Vec2Or(part, "taper", one), skew = Vec2Or(part, "skew", Vec2(0));
    const Vec2 nose = Vec2Or(part, "nose", one), tail = Vec2Or(part, "tail", one);
    const float jitter = FloatOr(part, "jitter", 0);
    // Measured once before the loop, so that moved points do not shift the scale for the rest.
    const Bounds bounds = shape.Measure();
    for (Vec3& point : shape.points) {
        const float up = InverseLerp(bounds.least.y, bounds.most.y, point.y);
        const Vec2 section = Lerp(tail, nose, InverseLerp(bounds.least.z, bounds.most.z, point.z));
        const Vec2 plan = Vec2(point.x * section.x, point.z) * Lerp(one, taper, up) + skew * up;
        point = {plan.x, point.y * section.y, plan.y};
        // Faces share their points, so a jittered point takes its faces along and no gaps open.
        // Without jitter nothing is drawn from the random numbers.
        if (jitter > 0) point += random.InsideUnitSphere() * jitter;
    }
}

// Quarter turns that bring the shape's y to the chosen axis. The minus signs make them rotations,
// not mirrorings, so the winding holds; axis 1 changes nothing.
void LayAlong(Shape& shape, int axis) {
    for (Vec3& point : shape.points) {
        if (axis == 0) point = {point.y, -point.x, point.z};
        if (axis == 2) point = {point.x, -point.z, point.y};
    }
}

}  // namespace

// The first entry that names a kind wins, in the order of the part's entries; null if none does.
const ShapeKind* ShapeKind::Of(const Node& part) {
    for (const Node& entry : part.Entries()) {
        const auto kind = std::ranges::find(kinds, entry.Key(), &ShapeKind::name);
        if (kind != kinds.end()) return &*kind;
    }
    return nullptr;
}

bool ShapeKind::HasOption(std::string_view key) const {
    if (key == name || std::ranges::count(options, key) > 0) return true;
    // Solid shapes are not laid along an axis. An extrusion still accepts the key, through its own
    // options.
    if (key == "axis") return form == Form::Round || form == Form::Flat;
    return key == "taper" || key == "skew" || key == "nose" || key == "tail" || key == "jitter" || key == "fade";
}

// The random numbers come as a copy, so the caller's do not advance. Making and bending draw from
// that same copy, one after the other.
Shape ShapeKind::Read(const Node& part, const Palette& palette, float bevel, Random random) const {
    Shape shape = make({part, part[name], palette, random, bevel});
    Bend(shape, part, random);
    // An extrusion has already used its axis; laying it as well would turn it twice.
    if (form != Form::Solid) LayAlong(shape, AxisOr(part, 1));
    return shape;
}

}  // namespace ossmark
