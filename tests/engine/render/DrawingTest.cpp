/*
 * Draws small scenes and checks the colour of single pixels, the counts of the renderer and what
 * objects are told about being in view. The fixture's camera hangs 10 m above the ground with a
 * view of 90 degrees, so the 40 x 20 m of ground just fill the 200 x 100 pixels at 5 pixels to the
 * metre. World x then runs to the right of the picture and z to its top. Spawn adds to that scene,
 * and ColorAt draws it anew for each question.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFixture.h"

namespace ossmark {
namespace {

class DrawingTest : public RenderFixture {
protected:
    /// Looks straight down at 40 x 20 m of white ground, with the sun in the west.
    DrawingTest() {
        host.screenSize = {200, 100};
        camera = &Spawn(R"(
position: [0, 10, 0]
rotation: [90, 0, 0]
components:
  Camera: {fieldOfView: 90}
  Lighting: {sunAzimuth: 270, sunElevation: 45, sunColor: ffffff, skyColor: "606060", vignette: 0})")
                      .Require<Camera>();
        Spawn("components: {MeshRenderer: {model: {plane: [40, 20]}}}");
    }

    SceneObject& Spawn(const std::string& text) {
        // A counter gives each template its own address, so a later one does not overwrite the
        // file of an earlier one.
        const std::string address = fmt::format("{}.prefab", ++templates);
        Write(address, text);
        return world->Instantiate(world->GetContent().LoadTemplate(address));
    }

    // The point has to be in view, as its pixel is used unchecked as an index. It also needs the
    // true height of the surface, since the perspective shifts higher points outwards.
    glm::ivec3 ColorAt(const Vec3& point) {
        const Image image = camera->RenderToImage(host.screenSize.x, host.screenSize.y);
        const glm::ivec2 pixel = camera->WorldToScreen(point);
        // Rows run from the top with three bytes to a pixel: the middle, (100, 50), starts at (50
        // * 200 + 100) * 3 = 30300.
        const uint8_t* channels = &image.pixels[(pixel.y * image.width + pixel.x) * 3];
        return {channels[0], channels[1], channels[2]};
    }

    Camera* camera = nullptr;
    int templates = 0;
};

TEST_F(DrawingTest, MapsBetweenWorldAndScreen) {
    // The point lies 30 of 40 m from the left and 15 of 20 m from the bottom, 10 m deep. Viewport
    // y counts from the bottom and screen y from the top, so 0.75 becomes pixel 25.
    EXPECT_LT(distance(camera->WorldToViewport({10, 0, 5}), Vec3(0.75f, 0.75f, 10)), 1e-3f);
    EXPECT_LT(distance(camera->WorldToScreen({10, 0, 5}), Vec3(150, 25, 10)), 1e-2f);
    // A point behind the camera has a negative depth.
    EXPECT_LT(camera->WorldToViewport({0, 11, 0}).z, 0);
    const CameraRay ray = camera->ScreenPointToRay({150, 25});
    // From (0, 10, 0) to (10, 0, 5) it is sqrt(100 + 100 + 25) = 15 m, so the direction has to be
    // of length 1.
    EXPECT_LT(distance(ray.origin + ray.direction * 15.f, Vec3(10, 0, 5)), 1e-3f);
}

TEST_F(DrawingTest, DrawsAModelWhereItStandsAndItsShadowAwayFromTheSun) {
    Spawn("{position: [0, 0, 4], components: {MeshRenderer: {model: {box: [2, 4, 2], on: 0, color: red}}}}");
    const glm::ivec3 top = ColorAt({0, 4, 4});
    EXPECT_GT(top.r, 2 * top.g);
    // With the sun at 45 degrees in the west, the 4 m box casts a shadow 4 m to the east, from x =
    // 1 to 5. The two points lie equally far from the middle, one in the shadow and one in the
    // sun.
    EXPECT_LT(ColorAt({3.5f, 0, 4}).g, ColorAt({-3.5f, 0, 4}).g - 60);
}

TEST_F(DrawingTest, AnOverlayFlashesAndWearsOff) {
    auto& mesh = Spawn("components: {MeshRenderer: {model: {box: 4, color: red, glow: 1}}}").Require<MeshRenderer>();
    const auto flash =
        std::make_shared<Material>(Material{.name = "Flash", .blend = Blend::Overlay, .color = {0, 1, 0}});
    mesh.AddOverlay(flash);
    EXPECT_GT(ColorAt({0, 2, 0}).g, 180);
    // At 1 the overlay spares a surface seen head-on, like the top of this box. The mesh shares
    // the material, so the change shows without adding it again.
    flash->SetFloat("_Rim", 1);
    EXPECT_EQ(ColorAt({0, 2, 0}), glm::ivec3(255, 0, 0));
    // Set back first, so that the red below proves the removal and not the rim.
    flash->SetFloat("_Rim", 0);
    mesh.RemoveOverlay(*flash);
    EXPECT_EQ(ColorAt({0, 2, 0}), glm::ivec3(255, 0, 0));
}

TEST_F(DrawingTest, AnArcCutsAConeOutOfADisc) {
    auto& mesh = Spawn(R"(
position: [0, 0.1, 0]
components: {MeshRenderer: {model: {disc: 8, vary: 0}, material: {blend: Transparent, color: blue, glow: 1}}})")
                     .Require<MeshRenderer>();
    // The arc reaches 30 degrees to either side of +z: the first point lies at about 18 degrees
    // and is drawn, those at 45 and 180 show the white ground.
    mesh.material.SetFloat("_Arc", 30);
    EXPECT_EQ(ColorAt({2, 0, 6}), glm::ivec3(0, 0, 255));
    EXPECT_GT(ColorAt({4, 0, 4}).r, 150);
    EXPECT_GT(ColorAt({0, 0, -6}).r, 150);
}

TEST_F(DrawingTest, CoatsOnALargeModelLieInTheirWrittenOrder) {
    // Both planes have the same height and middle, so depth cannot decide between them. The blue
    // one is written later and has to cover the red.
    Spawn(R"(
position: [0, 0.1, 0]
components:
  MeshRenderer:
    model: {alpha: 0.99, parts: [{plane: 4, color: red}, {plane: 40, color: blue}]})");
    const glm::ivec3 shown = ColorAt({0, 0, 0});
    EXPECT_GT(shown.b, 2 * shown.r);
}

TEST_F(DrawingTest, CopiesShareADrawCallAndWhatIsOutOfViewCostsNone) {
    host.drawing = true;
    SceneObject& first = Spawn("components: {MeshRenderer: {model: {box: 1}}}");
    world->RunFrame();
    const RenderStatistics one = renderer->Statistics();
    for (const float x : {2.f, 4.f, 500.f}) world->Instantiate(first, {x, 0, 0}, first.Rotation());
    world->RunFrame();
    EXPECT_EQ(renderer->Statistics().drawCalls, one.drawCalls);
    // A box has 12 triangles, and each of the two copies in view adds them twice. The copy at x =
    // 500 adds none.
    EXPECT_EQ(renderer->Statistics().triangles, one.triangles + 2 * (12 + 12));
}

TEST_F(DrawingTest, TheScreenShowsTheSceneAtEitherQuality) {
    Spawn("components: {MeshRenderer: {model: {box: 4, color: red, glow: 1}}}");
    host.drawing = true;
    for (const bool best : {true, false}) {
        renderer->bestQuality = best;
        world->RunFrame();
        const Image screen = ReadFramebuffer(200, 100);
        const uint8_t* middle = &screen.pixels[(50 * 200 + 100) * 3];
        EXPECT_EQ(Bytes(middle, middle + 3), (Bytes{255, 0, 0})) << best;
    }
}

TEST_F(DrawingTest, TellsOfVisibilityWithoutDrawing) {
    SceneObject& box = Spawn("{position: [30, 0, 0], components: {MeshRenderer: {model: {box: 2}}}}");
    std::vector<bool> heard;
    const Subscription listening =
        box.Require<MeshRenderer>().visibilityChanged.Subscribe([&](bool visible) { heard.push_back(visible); });
    // At 20.5 the box still reaches into view, so the first change is to visible. Starting out of
    // view is not reported, nor is the move to 0, which changes nothing. Switching the box off
    // counts as going out of view.
    for (const float x : {30.f, 20.5f, 0.f, -30.f, 0.f}) {
        box.SetPosition({x, 0, 0});
        world->RunFrame();
    }
    box.SetActive(false);
    world->RunFrame();
    EXPECT_EQ(heard, (std::vector{true, false, true, false}));
}

TEST_F(DrawingTest, EncodesPicturesAndRefusesImpossibleOnes) {
    const Image image = camera->RenderToImage(33, 17);
    // A row is 99 bytes, not a multiple of 4, so this also shows that rows are packed without
    // padding.
    EXPECT_EQ(image.pixels.size(), 33u * 17 * 3);
    EXPECT_TRUE(AsText(image.EncodePng()).starts_with("\x89PNG"));
    EXPECT_TRUE(AsText(image.EncodeJpeg()).starts_with("\xff\xd8"));
    EXPECT_THROW((void)camera->RenderToImage(1000000, 10), std::runtime_error);
    EXPECT_THROW((void)camera->RenderToImage(0, 10), std::runtime_error);
}

}  // namespace
}  // namespace ossmark
