/*
 * Checks the widgets themselves on small trees written as text: anchors and layouts, presses,
 * scrolling, dropdowns, sliders and the pixels drawn. Build sets a screen of 1920 by 1080, places
 * the tree under a canvas and steps once, after which its controls take input. Positions are then
 * read through Edges in whole pixels, or input is sent and the widget's state compared. The test
 * of first frames builds its trees itself, because it needs the moment before that step.
 */
#include "engine/content/Type.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interface/InterfaceTest.h"

namespace ossmark {
namespace {

class WidgetsTest : public InterfaceTest {
protected:
    enum class Input { Press, Hover, Wheel };

    /// In one frame.
    void SendInput(Input input, Vec2 pixel) {
        // The wheel goes through the fixture's Send, which steps the game. A press or a hover is
        // handed to the host without a step, so the caller has to run the game afterwards.
        if (input == Input::Wheel) return Send(WheelEvent{pixel, {0, -5}});
        if (input == Input::Press) game.host.Send(PointerEvent{Phase::Down, pixel});
        game.host.Send(PointerEvent{input == Input::Press ? Phase::Up : Phase::Move, pixel});
    }

    /// Shown for a frame, before which no control takes a press.
    void Build(const std::string& children) {
        game.host.screenSize = {1920, 1080};
        // The text given must start with a line break and be indented, as it is appended to the
        // children key.
        game.InstantiateText("components: {Canvas: }\nchildren:" + children);
        game.Step();
    }

    /// Left, top, right and bottom in pixels.
    glm::ivec4 Edges(std::string_view path) {
        const Frame frame = FrameOf(At(path));
        // The box measures y upwards and the screen downwards, so the corner (0, 1) of the box is
        // the left top in pixels.
        return glm::round(Vec4(frame.ToScreen(frame.box.At({0, 1})), frame.ToScreen(frame.box.At({1, 0}))));
    }
};

TEST_F(WidgetsTest, AnchorsHoldOnEveryShapeOfScreen) {
    Build(R"(
  - {name: Corner, components: {Rect: {anchor: BottomRight, at: [-40, 20], size: [200, 100]}}}
  - {name: Band, components: {Rect: {inset: [100, 0, 60, 0], size: [0, 200]}}})");
    // The right edge is 1920 - 40 = 1880 and the bottom 1080 - 20 = 1060. The size of 200 by 100
    // gives the other two.
    EXPECT_EQ(Edges("Corner"), glm::ivec4(1680, 960, 1880, 1060));
    game.host.screenSize = {2560, 1080};
    EXPECT_EQ(Edges("Corner"), glm::ivec4(2320, 960, 2520, 1060));
    game.host.screenSize = {960, 720};
    // The smaller ratio sets the scale: 960 / 1920 = 0.5 against 720 / 1080, so every length is
    // halved.
    EXPECT_EQ(Edges("Corner"), glm::ivec4(840, 660, 940, 710));
    // The insets shrink to 50 and 30, giving 50 to 930. The height of 100 is centred on 360.
    EXPECT_EQ(Edges("Band"), glm::ivec4(50, 310, 930, 410));
}

TEST_F(WidgetsTest, LayoutsShareTheRoomAndFitTheirContent) {
    Build(R"(
  - name: Column
    components: {Rect: {anchor: TopLeft, size: [400, 0], fit: Height}, Layout: {flow: Column, spacing: 10, padding: 20}}
    children:
      - name: Row
        components: {Rect: {size: [0, 50]}, Layout: {spacing: 10}}
        children:
          - {name: Fixed, components: {Rect: {size: [100, 30]}}}
          - {name: Hidden, active: false, components: {Rect: {size: 100}}}
          - {name: Rest, components: {Rect: {grow: 1}}}
      - {name: Words, components: {Rect: , Text: {text: short, size: 40, lineHeight: 1, wrap: true}}})");
    EXPECT_EQ(Edges("Fixed"), glm::ivec4(20, 30, 120, 60));
    // Starts at 20 + 100 + 10 = 130, so the hidden child takes neither room nor spacing, and grows
    // to the padding at 380.
    EXPECT_EQ(Edges("Rest"), glm::ivec4(130, 20, 380, 70));
    // The height adds up as 20 + 50 + 10 + 40 + 20 = 140, the 40 being one line of text.
    EXPECT_EQ(Edges("Column"), glm::ivec4(0, 0, 400, 140));

    At<Text>("Words").SetText("<color=gold>these</color> words need a second line\nand a third");
    // The text now wraps once and breaks once, so two more lines of 40 are added to 140.
    EXPECT_EQ(Edges("Column").w, 220);
}

TEST_F(WidgetsTest, AClickNeedsAPressAndAReleaseOnAnUncoveredButton) {
    Build(R"(
  - {name: Go, base: UI/PrimaryButton.prefab}
  - {name: Cover, active: false, components: {UIImage: {blocks: true}}})");
    int clicks = 0;
    Button& button = At<Button>("Go");
    const Subscription counting = button.onClick.Subscribe([&] { ++clicks; });
    const Vec2 middle = PixelOf("Go");
    // The one click that counts. Each attempt below breaks a single condition: release elsewhere,
    // focus lost in between, button disabled, button covered.
    game.Click(middle);

    Touch(Phase::Down, middle);
    Touch(Phase::Up, {5, 5});
    Touch(Phase::Down, middle);
    Send(FocusEvent{false});
    Touch(Phase::Up, middle);
    button.interactable = false;
    game.Click(middle);
    button.interactable = true;
    At("Go").Parent()->Find("Cover")->SetActive(true);
    game.Click(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.ClickPoint(At("Go")));
}

TEST_F(WidgetsTest, AControlTakesNoPressHoverOrWheelBeforeItAndAllAboveItHaveHadTheirFirstFrame) {
    game.host.screenSize = {1920, 1080};
    const std::string tree = R"(
components: {Canvas: }
children:
  - name: Screen
    children:
      - name: View
        components: {Rect: {size: 400}, ScrollView: {content: "@./Content"}}
        children:
          - name: Content
            components: {Rect: {anchor: TopEdge, size: [0, 2000]}}
            children: [{name: Go, base: UI/PrimaryButton.prefab, components: {Rect: {anchor: Top, at: [0, -100]}}}])";
    int clicks = 0;
    // Finds the content by path on each call, because every round below builds a new tree.
    const auto scrolled = [&] { return At<Rect>("Content").position.y > 1; };
    // A button takes no wheel, which goes on to the view; below the button the view takes it first.
    const Vec2 middle(0.5f);  // Of the control's frame.
    const std::tuple<const char*, Input, const char*, Vec2, std::function<bool()>> inputs[] = {
        {"a press", Input::Press, "Go", middle, [&] { return clicks > 0; }},
        {"a hover", Input::Hover, "Go", middle,
         [&] {
             Look look;
             // Restyle reports the look of the button's present state, and a tint above 1 is the
             // sign of a hover.
             At<Button>("Go").Restyle(look);
             return look.tint.r > 1;
         }},
        {"a wheel over a button", Input::Wheel, "Go", middle, scrolled},
        {"a wheel over the view", Input::Wheel, "View", Vec2(0.5f, 0.1f), scrolled},
    };
    for (const auto& [name, input, over, spot, took] : inputs) {
        // In the first round the whole tree is new. In the second the button has had its frame,
        // but a group just added to its ancestor has not.
        for (const bool screenIsNew : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", name, screenIsNew ? "under a new screen" : "on a new control"));
            SceneObject& root = game.InstantiateText(tree);
            if (screenIsNew) {
                game.Step();
                root.Find("Screen")->AddComponent<CanvasGroup>();
            }
            clicks = 0;
            const Subscription counting = At<Button>("Go").onClick.Subscribe([&] { ++clicks; });
            const Frame frame = FrameOf(At(over));
            const Vec2 pixel = frame.ToScreen(frame.box.At(spot));
            // The point is refused before the frame and the input has no effect even 0.2 seconds
            // later, so it is dropped and not kept for later.
            EXPECT_FALSE(ui.ClickPoint(At("Go")));
            SendInput(input, pixel);
            game.Run(0.2f);
            EXPECT_FALSE(took());

            EXPECT_TRUE(ui.ClickPoint(At("Go")));
            SendInput(input, pixel);
            game.Run(0.2f);
            EXPECT_TRUE(took());
            // The old tree has to be gone before the next round, or the paths could find its
            // objects.
            root.Destroy();
            game.Step();
        }
    }
}

TEST_F(WidgetsTest, AScrollViewTakesDragsFromItsButtonsGlidesAndStopsAtItsEnds) {
    Build(R"(
  - name: View
    components: {Rect: {size: 400}, ScrollView: {content: "@./Content"}}
    children:
      - name: Content
        components: {Rect: {anchor: TopEdge, size: [0, 2000]}}
        children:
          - {name: Near, base: UI/PrimaryButton.prefab, components: {Rect: {anchor: Top, at: [0, -250]}, Button: {onClick: '@.SetActive(false)'}}}
          - {name: Far, base: UI/PrimaryButton.prefab, components: {Rect: {anchor: Top, at: [0, -500]}}})");
    // Far sits 500 below the top of the content, outside the view's height of 400.
    EXPECT_FALSE(ui.ClickPoint(At("Far")));
    // A reference into the live Rect, so each check reads the current scroll position.
    const float& scrolled = At<Rect>("Content").position.y;
    Vec2 finger = PixelOf("Near");
    Touch(Phase::Down, finger);
    // Five moves of 20 pixels up the screen make the 100 checked next.
    for (int i = 0; i < 5; ++i) Touch(Phase::Move, finger -= Vec2(0, 20));
    EXPECT_NEAR(scrolled, 100, 0.1f);
    Touch(Phase::Up, finger);
    game.Run(2);
    // A click would have hidden Near through its onClick, so its presence shows that the drag took
    // the press away.
    EXPECT_TRUE(Shows("Near"));
    EXPECT_GT(scrolled, 180);

    // Fifty notches overshoot either end: the content stops at 2000 - 400 = 1600 and then at 0.
    for (const auto& [notches, end] : {std::pair(-50.0f, 1600.0f), std::pair(50.0f, 0.0f)}) {
        Send(WheelEvent{PixelOf("View"), {0, notches}});
        game.Run(1);
        EXPECT_NEAR(scrolled, end, 0.1f);
    }
}

TEST_F(WidgetsTest, DropdownsAndSlidersTakeTheirValueFromThePointer) {
    Build(R"(
  - {name: Volume, base: UI/Bar.prefab, components: {Rect: {at: [0, 300]}, SliderGrip: }}
  - {name: Format, base: UI/Dropdown.prefab, components: {Dropdown: {options: [PNG, RAW, JPG]}}})");
    Click("Format");
    Click("List/JPG");
    EXPECT_EQ(At<Dropdown>("Format").Value(), 2);
    EXPECT_FALSE(Shows("List"));

    Click("Format");
    // One click both closes the open list and reaches the slider beneath, 100 pixels right of its
    // middle.
    game.Click(PixelOf("Volume") + Vec2(100, 0));
    EXPECT_FALSE(Shows("List"));
    EXPECT_FLOAT_EQ(At<Slider>("Volume").Value(), 0.75f);
}

TEST_F(WidgetsTest, FillsMasksFadesAndMirrorsReachTheScreen) {
    Build(R"(
  - {components: {UIImage: {color: "000000"}}}
  - {components: {Rect: {anchor: TopLeft, size: 200}, UIImage: {color: ff0000, fill: 0.75, fillFrom: Radial}}}
  - components: {Rect: {anchor: TopLeft, at: [200, 0], size: 100}, Mask: , CanvasGroup: {alpha: 0.5}}
    children: [{components: {Rect: {size: 400}, UIImage: {color: 00ff00}}}]
  - components:
      Rect: {anchor: TopLeft, at: [400, 0], size: [200, 100]}
      ImageMirror: {mirrorType: Both, texture: {shapes: [{box: [0, 0, 50, 50], color: 0000ff}]}})");
    game.host.drawing = true;
    game.Step();
    const Image screen = ReadFramebuffer(1920, 1080);
    // Each sample is x, y, red, green, blue. Green at half alpha over black gives 128, and x = 350
    // lies beyond the mask, which ends at 300.
    const std::vector<std::array<int, 5>> samples{
        {150, 50, 255, 0, 0}, {50, 150, 255, 0, 0}, {50, 50, 0, 0, 0},    {250, 50, 0, 128, 0}, {350, 50, 0, 0, 0},
        {410, 10, 0, 0, 255}, {590, 10, 0, 0, 255}, {590, 90, 0, 0, 255}, {490, 10, 0, 0, 0},   {410, 45, 0, 0, 0}};
    for (const auto& sample : samples) {
        for (int channel = 0; channel < 3; ++channel) {
            // Rows run from the top with three bytes a pixel, so (150, 50) starts at (50 * 1920 +
            // 150) * 3 = 288450. The tolerance of 2 allows for rounding.
            EXPECT_NEAR(screen.pixels[(sample[1] * 1920 + sample[0]) * 3 + channel], sample[2 + channel], 2)
                << sample[0] << ", " << sample[1];
        }
    }
}

TEST_F(WidgetsTest, WrongIconsAnchorsAndShapesAreContentErrors) {
    for (const char* components : {"{UIImage: {icon: no_such_icon}}", "{Rect: {anchor: Middle}}",
                                   "{UIImage: {sprite: {shapes: [{color: gold}]}}}"}) {
        // An unknown icon, an unknown anchor and a shape with nothing but a colour must each throw
        // while the tree is built.
        EXPECT_THROW(game.InstantiateText(std::string("components: ") + components), ContentError) << components;
    }
}

}  // namespace
}  // namespace ossmark
