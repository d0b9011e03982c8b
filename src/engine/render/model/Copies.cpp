/*
 * Works out where the copies of a model part go, from the patterns in its description. Each
 * pattern has a reader that turns its rule into a list of matrices, and the constructor multiplies
 * these lists together, so that a row can itself be set in a circle. Mirrors are gathered apart
 * from the places, one matrix for each axis.
 */
#include "engine/render/model/Copies.h"

#include <utility>

#include "engine/math/Random.h"
#include "engine/render/model/PartValues.h"

namespace ossmark {
namespace {

using Places = std::vector<Mat4>;

constexpr int mostCopies = 10000;

/// Turns and scales the part where it stands, then shifts it.
Mat4 About(const Vec3& home, const Vec3& shift, const Quat& turn, const Vec3& scale) {
    return Pose{home + shift, turn, scale}.ToMatrix() * Pose{-home}.ToMatrix();
}

Vec3 RandomScale(const Node& rule, Random& random) {
    const Vec2 range = Vec2Or(rule, "scale", Vec2(1));
    return Vec3(random.Range(range.x, range.y));
}

Quat RandomTurn(const Node& rule, float usualSpin, Random& random) {
    // Spin is the full width of the range, so 360 allows any heading and 30 gives -15 to 15. Tilt
    // is the largest lean, with its direction drawn at random.
    const float spin = FloatOr(rule, "spin", usualSpin) * random.Range(-0.5f, 0.5f);
    const Vec2 tilt = random.InsideUnitCircle() * FloatOr(rule, "tilt", 0);
    return Euler(tilt.x, spin, tilt.y);
}

Places InRow(const Node& rule, const Vec3& home, Random&) {
    rule.AllowKeys({"count", "step", "turn", "scale"});
    Places places;
    Pose pose;
    for (int left = IntWithin(rule["count"], 1, mostCopies); left > 0; --left) {
        places.push_back(About(home, pose.position, pose.rotation, pose.scale));
        // Each copy builds on the one before, while the step keeps to fixed axes and is neither
        // turned nor scaled. The first copy stays as it is; a step of 2 along x and a scale of 0.5
        // then give shifts 0, 2, 4 and scales 1, 0.5, 0.25.
        pose = {pose.position + Vec3Or(rule, "step", Vec3(0)), TurnOf(rule) * pose.rotation,
                pose.scale * Vec3Or(rule, "scale", Vec3(1))};
    }
    return places;
}

// Turns the copies about the origin and not about the part's home, so the part's own offset sets
// the radius. The rule may be a bare count, which means a full circle about y.
Places InCircle(const Node& rule, const Vec3&, Random&) {
    if (rule.IsMap()) rule.AllowKeys({"count", "axis", "arc"});
    const int count = IntWithin(rule.IsMap() ? rule["count"] : rule, 1, mostCopies);
    const float arc = rule.IsMap() ? FloatOr(rule, "arc", 360) : 360;
    // A full circle has no copy at its end, where it would cover the first: 4 copies stand 90
    // degrees apart. An open arc fills both ends, so 4 copies over 90 degrees stand 30 apart. A
    // single copy divides by 1.
    const float step = arc / static_cast<float>(std::abs(arc) < 360 ? std::max(count - 1, 1) : count);
    Vec3 axis{0};
    axis[rule.IsMap() ? AxisOr(rule, 1) : 1] = 1;
    Places places;
    for (int i = 0; i < count; ++i) places.push_back(glm::mat4_cast(AngleAxis(step * static_cast<float>(i), axis)));
    return places;
}

Vec2 RandomSpot(const Node& rule, Random& random) {
    const Node* radius = rule.Find("radius");
    const Vec2 clear = Vec2Or(rule, "clear", Vec2(0));
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const Vec2 spot = radius ? random.InsideUnitCircle() * radius->Float()
                                 : (Vec2{random.Value(), random.Value()} - 0.5f) * rule["area"].AsVec2();
        // Spots in the clear middle are thrown away and drawn again. With a radius, clear.x is the
        // radius of the hole. With an area, clear is a full width and depth, and leaving it on one
        // axis is enough: for 4 by 2, the spot (1, 1.5) counts as outside because 3 >= 2.
        if (radius ? length(spot) >= clear.x : std::abs(spot.x) * 2 >= clear.x || std::abs(spot.y) * 2 >= clear.y) {
            return spot;
        }
    }
    rule.Fail("\"clear\" leaves no room");
}

Places Scattered(const Node& rule, const Vec3& home, Random& random) {
    rule.AllowKeys({"count", "area", "radius", "clear", "scale", "tilt", "spin"});
    Places places;
    for (int left = IntWithin(rule["count"], 1, mostCopies); left > 0; --left) {
        // Spot, turn and scale draw from one random sequence, so changing their order moves the
        // copies of existing models.
        const Vec2 spot = RandomSpot(rule, random);
        const Quat turn = RandomTurn(rule, 360, random);
        places.push_back(About(home, {spot.x, 0, spot.y}, turn, RandomScale(rule, random)));
    }
    return places;
}

Places Listed(const Node& rule, const Vec3&, Random&) {
    Places places;
    for (const Node& place : AtLeast(rule, 1)) {
        const std::span<const Node> numbers = AtLeast(place, 2);
        if (numbers.size() > 4) place.Fail("expected [x, z, turn, scale]");
        places.push_back(Pose{{numbers[0].Float(), 0, numbers[1].Float()},
                              AngleAxis(numbers.size() > 2 ? numbers[2].Float() : 0, worldUp),
                              Vec3(numbers.size() > 3 ? numbers[3].Float() : 1)}
                             .ToMatrix());
    }
    return places;
}

Places AlongPath(const Node& rule, const Vec3&, Random& random) {
    rule.AllowKeys({"path", "every", "wobble", "spin", "tilt", "scale"});
    const std::vector<Vec3> path = ReadPath(rule["path"]);
    Places places;
    for (size_t leg = 1; leg < path.size(); ++leg) {
        const Vec3 run = path[leg] - path[leg - 1];
        // Points the part's z axis level and square to the leg, which lays its x axis along the
        // leg.
        const Quat heading = LookRotation(cross(run, worldUp));
        // The spacing is stretched to fit a whole number of copies, each in the middle of its
        // share. A leg of 10 m with one every 3 m gets 3, at about 1.67, 5 and 8.33 m. None lands
        // on a corner, where two legs would both put one.
        const float count = std::max(std::round(length(run) / Positive(rule["every"])), 1.f);
        for (float i = 0.5f; i < count; ++i) {
            const Vec2 wobble = random.InsideUnitCircle() * FloatOr(rule, "wobble", 0);
            const Vec3 spot = path[leg - 1] + run * (i / count) + Vec3(wobble.x, 0, wobble.y);
            const Quat turn = heading * RandomTurn(rule, 0, random);
            places.push_back(Pose{spot, turn, RandomScale(rule, random)}.ToMatrix());
        }
    }
    return places;
}

struct Pattern {
    std::string_view key;
    Places (*read)(const Node& rule, const Vec3& home, Random& random);
};

// The order counts: later patterns are applied around earlier ones, whatever the order of the keys
// in the part.
constexpr std::array<Pattern, 5> patterns{
    {{"repeat", InRow}, {"radial", InCircle}, {"scatter", Scattered}, {"places", Listed}, {"along", AlongPath}}};

}  // namespace

bool Copies::IsKey(std::string_view key) {
    return key == "mirror" || std::ranges::count(patterns, key, &Pattern::key) > 0;
}

Copies::Copies(const Node& part, const Vec3& home, Random& random) {
    for (const Pattern& pattern : patterns) {
        const Node* rule = part.Find(pattern.key);
        if (!rule) continue;
        // Takes the places found so far and repeats all of them at each new one, so 3 places
        // followed by a circle of 4 make 12.
        const Places inner = std::exchange(places, {});
        for (const Mat4& outer : pattern.read(*rule, home, random)) {
            for (const Mat4& place : inner) places.push_back(outer * place);
        }
    }
    if (const Node* axes = part.Find("mirror")) {
        for (const char axis : axes->Text()) {
            if (axis < 'x' || axis > 'z') axes->Fail("expected any of x, y and z");
            // An identity matrix with -1 on one axis; "xz" adds two separate mirrors.
            mirrors.emplace_back(1)[axis - 'x'][axis - 'x'] = -1;
        }
    }
}

}  // namespace ossmark
