/*
 * Checks time formatting, the object pool, the glitch effect, dictionary reading, Roman numerals
 * and the single-layer mask. The GameTest cases build what they need from inline text and advance
 * the frames themselves, while the last case needs no game at all.
 */
#include "app/GameTest.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/utilities/PoolObjects.h"
#include "foundation/utilities/SerializableDictionary.h"
#include "foundation/utilities/SingleLayer.h"
#include "foundation/utilities/Utils.h"

namespace ossmark {
namespace {

using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, TimesReadAsLabelsAndAsCountDowns) {
    // Rounding has to come before the split into units: 59.9996 reads as a full minute, not as 59
    // or 60 seconds. Labels drop a unit that is zero and count-downs keep it padded, so 3600 gives
    // "1h" but "1h 00m".
    const std::tuple<float, const char*, const char*> cases[] = {
        {0, "0s", "00:00"},        {59.9996f, "1m", "01:00"},   {299, "4m 59s", "04:59"}, {3600, "1h", "1h 00m"},
        {3900, "1h 5m", "1h 05m"}, {90'000, "1d 1h", "1d 01h"}, {172'800, "2d", "2d 00h"}};
    for (const auto& [seconds, label, countDown] : cases) {
        EXPECT_EQ(Utils::ConvertToTimeLabel(world, seconds), label);
        EXPECT_EQ(Utils::ConvertToTime(world, seconds), countDown);
    }
    EXPECT_EQ(Utils::ConvertToTime(world, 7.25, true), "7.25s");
}

TEST_F(UtilitiesTest, AFullPoolHandsOutItsOldestAndAReleaseFreesOnlyThatCopy) {
    PoolObjects pool;
    pool.refPrefab = &game.InstantiateText("name: Spark");
    pool.poolSize = 3;
    pool.InstatniatePool(world.SceneRoot());
    std::vector<SceneObject*> out;
    for (int i = 0; i < 3; ++i, game.Step()) out.push_back(&pool.GetPooled());
    EXPECT_EQ(&pool.GetPooled(), out[0]);
    // A forced reuse leaves out[0] the oldest, so it comes back twice. Only after a release does
    // it count as newly taken, which is why the last call below yields out[1].
    EXPECT_EQ(&pool.GetPooled(), out[0]);

    pool.ReleasePooled(*out[0]);
    pool.ReleasePooled(*out[0]);
    EXPECT_FALSE(out[0]->IsActive());
    EXPECT_TRUE(out[1]->IsActive() && out[2]->IsActive());
    EXPECT_EQ(&pool.GetPooled(), out[0]);
    EXPECT_EQ(&pool.GetPooled(), out[1]);

    // This copy is still handed out when the pool goes, and the Ref must read false one step
    // later.
    const Ref<SceneObject> copy = out[2];
    pool.ReleasePool();
    game.Step();
    EXPECT_FALSE(copy);
}

TEST_F(UtilitiesTest, AHologramGlitchesAndGetsItsGlowBack) {
    const Material& material = game.InstantiateText(
                                       "components:\n"
                                       "  MeshRenderer: {model: {box: 1}, material: {glow: 2}}\n"
                                       "  GlitchControl: {glitchChance: 1}")
                                   .Require<MeshRenderer>()
                                   .material;
    ASSERT_TRUE(game.RunUntil([&] { return material.glitch > 0; }, 1));
    EXPECT_LT(material.glow, 1);
    // The glow has to return to exactly the 2 it was given, so the effect must remember the value
    // it dims.
    ASSERT_TRUE(game.RunUntil([&] { return material.glitch == 0; }, 1));
    EXPECT_EQ(material.glow, 2);
}

TEST_F(UtilitiesTest, ADictionaryNeedsOneValueForEachKey) {
    Reader reader(world.GetContent());
    const auto read = [&](const std::string& text) {
        return ReadAs<SerializableDictionary<std::string, int>>(Node::Parse(text, "test"), reader);
    };
    EXPECT_EQ(read("{keys: [a, b], values: [1, 2]}").at("b"), 2);
    EXPECT_THROW(read("{keys: [a, b], values: [1]}"), ContentError);
    EXPECT_THROW(read("{keys: [a, a], values: [1, 2]}"), ContentError);
}

TEST(Utilities, RomanNumeralsAndLayerLimits) {
    EXPECT_EQ(Utils::IntToRoman(1994), "MCMXCIV");
    EXPECT_EQ(Utils::IntToRoman(-4), "");

    SingleLayer layer;
    // Neither 0 nor 32 is accepted, so the layer stays at 31.
    for (const int index : {31, 0, 32}) layer.Set(index);
    EXPECT_EQ(layer.Mask().bits, 1u << 31);
}

}  // namespace
}  // namespace ossmark
