/*
 * Feeds short part descriptions through the parser and Reader into a Model, then compares the
 * result with numbers worked out by hand. Solids are judged by the volume their triangles enclose,
 * placement by the bounds, and the rest by colliders, vertex colours and error text. Read is the
 * one way in; a test that includes another model first writes it to the fixture's content folder.
 */
#include "engine/render/RenderFixture.h"

namespace ossmark {
namespace {

class ModelTest : public RenderFixture {
protected:
    // The text is parsed under the name Test.model, which the expected faults below repeat in
    // front of the line number.
    Model Read(const std::string& text) {
        Model model;
        Reader reader(world->GetContent());
        model.Read(Node::Parse(text, "Test.model"), reader);
        return model;
    }

    /// Right only for a closed surface that faces outwards everywhere.
    static float Volume(const Model& model, Model::Layer layer) {
        // Each triangle spans a signed tetrahedron with this point. On a closed surface the point
        // cancels out of the sum, so any would do; one off the axes keeps faces through the origin
        // from counting as zero and hiding a gap or a flipped face.
        const Vec3 anywhere{3, -7, 5};
        float volume = 0;
        for (const Model::Tile& tile : model.layers[layer]) {
            for (uint32_t i = tile.first; i < tile.first + tile.count; i += 3) {
                const auto corner = [&](uint32_t n) {
                    return model.vertices[model.indices[i + n]].position - anywhere;
                };
                volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
            }
        }
        return volume;
    }

    static void ExpectNear(const Vec3& actual, const Vec3& expected) {
        EXPECT_LT(distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
    }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from the shapes: the cylinder of radius 1 and height 2 has 2 pi, its hole
    // of 0.5 takes a quarter of that, and the four-sided pipe has a section of area 2 along a
    // length of 5, hence 10. The two extruded outlines run in opposite directions, and both must
    // face outwards.
    const std::pair<std::string, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, bevel: 0.1}", 7.885f},
        {"{box: 1, at: [2, 0, 0], mirror: xz}", 4},
        {"{wedge: [1, 2, 3]}", 3},
        {"{cylinder: [1, 2], sides: 128, axis: x}", 2 * pi},
        {"{cylinder: [1, 2], sides: 128, axis: z, hole: 0.5}", 1.5f * pi},
        {"{cylinder: [1, 2], sides: 64, arc: 90}", pi / 2},
        {"{cone: [1, 3], sides: 128}", pi},
        {"{sphere: 1, sides: 64}", 4 * pi / 3},
        {"{dome: 1, sides: 64, arc: 180}", pi / 3},
        {"{ico: 1}", 2.536f},
        {"{lathe: [[1, 1], [1, 0]], sides: 4}", 2},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 6},
        {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], axis: z}", 3},
        {"{pipe: [[0, 0, 0], [0, -3, 4]], radius: 1, sides: 4}", 10},
    };
    for (const auto& [text, volume] : cases) {
        const Model model = Read(text);
        for (const Model::Layer layer : {Model::Fine, Model::Coarse, Model::Shadow}) {
            // Flat sides enclose a little less than a true circle, about 0.16 percent less with 64
            // of them, so the tolerance is relative and wider than that.
            EXPECT_NEAR(Volume(model, layer), volume, volume * 0.01f) << text << " in layer " << layer;
        }
    }
}

TEST_F(ModelTest, PlacesAndCopiesParts) {
    // In the first case the turn about x swaps height and depth, giving 1 by 2 by 4, and the
    // underside rests at y = 1. In the fourth, scale 2 makes 8 by 4 by 4 and the quarter turn lays
    // the 8 along z, hence 8 to 12 in x and -4 to 4 in z.
    const std::tuple<std::string, Vec3, Vec3> cases[] = {
        {"{box: [1, 4, 2], turn: [90, 0, 0], on: [0, 1, 0]}", {-0.5f, 1, -2}, {0.5f, 3, 2}},
        {"{box: 2, repeat: {count: 3, step: [0, 0, 5]}}", {-1, -1, -1}, {1, 1, 11}},
        {"{box: 2, at: [0, 0, 5], radial: {count: 2, arc: 90}}", {-1, -1, -1}, {6, 1, 6}},
        {"{box: [4, 2, 2], places: [[10, 0, 90, 2]]}", {8, -2, -4}, {12, 2, 4}},
        {"{box: [5, 2, 2], along: {path: [[0, 0], [0, 10]], every: 5}}", {-1, -1, 0}, {1, 1, 10}},
        {"{parts: [{box: 2, at: [3, 0, 0]}], scale: 2, mirror: x}", {-8, -2, -2}, {8, 2, 2}},
    };
    for (const auto& [text, least, most] : cases) {
        SCOPED_TRACE(text);
        const Bounds bounds = Read(text).bounds;
        ExpectNear(bounds.least, least);
        ExpectNear(bounds.most, most);
    }
}

TEST_F(ModelTest, ScatterIsRepeatableAndKeepsItsClearing) {
    const std::string part = "collider: 1, scatter: {count: 50, area: 100, clear: 40}";
    const Model model = Read("{" + part + "}");
    ASSERT_EQ(model.colliders.size(), 50u);
    // The clearing is a square 40 wide about the origin, so a box is outside it once either x or z
    // is 20 or more away.
    for (const Pose& box : model.colliders) EXPECT_GE(std::max(std::abs(box.position.x), std::abs(box.position.z)), 20);
    EXPECT_EQ(Read("{" + part + "}").colliders[7].position, model.colliders[7].position);
    EXPECT_NE(Read("{seed: 1, " + part + "}").colliders[7].position, model.colliders[7].position);
}

TEST_F(ModelTest, AnIncludedModelIsRecolouredAndBringsItsColliders) {
    Write("Inner.model", "{palette: {paint: red}, box: [1, 2, 3], color: paint, glow: 1, solid: true}");
    using Bytes4 = std::array<uint8_t, 4>;
    EXPECT_EQ(Read("{model: Inner.model}").vertices[0].color, (Bytes4{255, 0, 0, 255}));
    EXPECT_TRUE(Read("{model: Inner.model, solid: false}").colliders.empty());

    const Model model = Read("{model: Inner.model, palette: {paint: blue*0.2}, at: [5, 0, 0], turn: 90}");
    // The including model's palette wins over the included one: full blue times 0.2 is 255 * 0.2 =
    // 51.
    EXPECT_EQ(model.vertices[0].color, (Bytes4{0, 0, 51, 255}));
    ASSERT_EQ(model.colliders.size(), 1u);
    // A collider is a unit cube under a pose, so 0.5 on each axis is a corner. The half sizes 0.5,
    // 1, 1.5 become 1.5, 1, -0.5 after the quarter turn, and the shift by 5 gives 6.5.
    ExpectNear(model.colliders[0].TransformPoint(Vec3(0.5f)), {6.5f, 1, -0.5f});
}

TEST_F(ModelTest, FaultsNameTheirPlace) {
    Write("Loop.model", "model: Loop.model");
    const std::pair<std::string, std::string> cases[] = {
        {"box: 1\nsides: 4", "Test.model:2: unknown key \"sides\""},
        {"box: 1\ncolor: mauve", "Test.model:2: unknown colour \"mauve\""},
        {"at: 1", "Test.model:1: a part is exactly one of"},
        {"cone: 1\nsides: 2", "Test.model:2: expected a number from 3"},
        {"pipe: [[0, 0, 0]]", "Test.model:1: expected at least 2"},
        {"box: 1\nscatter: {count: 1, area: 2, clear: 3}", "Test.model:2: \"clear\" leaves no room"},
        {"model: Missing.model", "Missing.model"},
        {"model: Loop.model", "Loop.model:1: the model includes itself"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            Read(text);
            // Reached only when Read throws nothing, which counts as a failure too.
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ossmark
