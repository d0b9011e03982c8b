/*
 * Turns random numbers into input for a running game. Act is meant to be called once before each
 * frame: every few frames it picks a habit by weight, and most habits plan events under the frame
 * in which they are due. Whatever is due is sent at the end of the same call. Resize, JumpClock
 * and ChangeFrameRate bypass the plan and change the host at once. Every choice is drawn from the
 * Random passed in, so its seed decides the input as long as the game behaves the same.
 */
#include "playtest/Monkey.h"

#include "engine/ui/UISystem.h"

namespace ossmark {
namespace {

using Phase = PointerEvent::Phase;

/// With even odds the monkey would seldom get as far as a mission, and would wipe its save every few seconds.
int Appeal(std::string_view control) {
    if (control == "DeleteSave") return 1;
    return control == "Play" || control == "Select" || control == "Start" ? 60 : 10;
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int weight;
    };
    // The weights have to add up to 100. The search takes each weight off a number from 0 to 99
    // until it falls below zero: 50 - 45 leaves 5, and 5 - 8 is negative, so 50 means DoubleTap.
    // With a smaller sum the search could run past the end.
    static constexpr Habit habits[] = {
        {&Monkey::Tap, 45},      {&Monkey::DoubleTap, 8},      {&Monkey::TapTwoAtOnce, 6}, {&Monkey::Drag, 8},
        {&Monkey::TurnWheel, 2}, {&Monkey::PressKey, 10},      {&Monkey::PressEscape, 4},  {&Monkey::Type, 5},
        {&Monkey::TiltStick, 4}, {&Monkey::Resize, 2},         {&Monkey::Suspend, 1},      {&Monkey::LoseFocus, 2},
        {&Monkey::JumpClock, 2}, {&Monkey::ChangeFrameRate, 1}};

    if (++frame >= nextAct) {
        // Three times in ten the next act follows within 3 frames, otherwise after 4 to 24.
        nextAct = frame + (random.Value() < 0.3f ? random.Range(1, 4) : random.Range(4, 25));
        int percent = random.Range(0, 100);
        (this->*std::ranges::find_if(habits, [&](const Habit& habit) { return (percent -= habit.weight) < 0; })->act)();
    }
    // Runs after the habit, so events planned without delay go out in this very frame.
    while (!planned.empty() && planned.begin()->first <= frame)
        game.host.Send(planned.extract(planned.begin()).mapped());
}

void Monkey::Tap() {
    Touch(PickPixel(), PointerEvent::mouse, 0, random.Range(0, 4));
}

void Monkey::DoubleTap() {
    const Vec2 pixel = PickPixel();
    // With a delay of 0 both taps fall into one frame.
    for (const int delay : {0, random.Range(0, 6)}) Touch(pixel, PointerEvent::mouse, delay, 0);
}

void Monkey::TapTwoAtOnce() {
    for (const int finger : {0, 1}) Touch(PickPixel(), finger, 0, random.Range(1, 3));
}

void Monkey::Drag() {
    const Vec2 from = PickPixel(), to = AnyPixel();
    const int finger = random.Range(-1, 3), frames = random.Range(1, 40);
    Send(0, PointerEvent{Phase::Down, from, finger});
    // The last move lies exactly on the target, and the release follows it in the same frame.
    for (int i = 1; i <= frames; ++i) {
        Send(i, PointerEvent{Phase::Move, Lerp(from, to, static_cast<float>(i) / frames), finger});
    }
    Send(frames, PointerEvent{Phase::Up, to, finger});
}

void Monkey::TurnWheel() {
    Send(0, WheelEvent{PickPixel(), random.InsideUnitCircle() * 10.0f});
}

void Monkey::PressKey() {
    static constexpr const char* controls[] = {
        "Keyboard/W",     "Keyboard/A",      "Keyboard/S",         "Keyboard/D",           "Keyboard/Up",
        "Keyboard/Space", "Keyboard/Return", "Keyboard/Backspace", "Gamepad/RightTrigger", "Gamepad/Start"};
    const char* control = OneOf(controls);
    // The release can come long after the next acts, so several controls may be held at once.
    Hold(control, {1, 0}, random.Range(0, 120));
}

void Monkey::PressEscape() {
    Hold("Keyboard/Escape", {1, 0}, random.Range(0, 3));
}

void Monkey::Type() {
    // Among them are a negative number, one too large for 32 bits, a letter outside ASCII and
    // markup.
    static constexpr const char* texts[] = {"0", "1", "7", "42", "-", "-3", "99999999999", "x", " ", "é", "<b>", "1e9"};
    Send(0, TextEvent{OneOf(texts)});
}

void Monkey::TiltStick() {
    const Vec2 tilt = random.InsideUnitCircle();
    Hold(random.Value() < 0.7f ? "Gamepad/LeftStick" : "Gamepad/RightStick", tilt, random.Range(1, 180));
}

void Monkey::Resize() {
    static const glm::ivec2 sizes[] = {{1280, 720}, {1024, 768}, {1280, 540}, {640, 360},
                                       {480, 800},  {200, 40},   {1, 1}};
    game.host.screenSize = OneOf(sizes);
}

void Monkey::Suspend() {
    Send(0, PauseEvent{true});
    // The resume is planned together with the pause, so the game does not stay suspended.
    Send(random.Range(0, 20), PauseEvent{false});
}

void Monkey::LoseFocus() {
    Send(0, FocusEvent{false});
    Send(random.Range(0, 20), FocusEvent{true});
}

void Monkey::JumpClock() {
    // In seconds: from 40 seconds to 40 days ahead, and ten minutes or three days back.
    static constexpr double spans[] = {40, 400, 5 * 3600, 24 * 3600, 40 * 24 * 3600, -600, -3 * 24 * 3600};
    SimulatedClock& clock = game.host.GetClock();
    clock.SetUtcNow(clock.UtcNow() + FromSeconds(OneOf(spans)));
}

void Monkey::ChangeFrameRate() {
    // 60 is listed three times to make up half of the draws.
    static constexpr float rates[] = {60, 60, 60, 144, 30, 8};
    game.host.frameSeconds = 1 / OneOf(rates);
}

Vec2 Monkey::PickPixel() {
    std::vector<Vec2> pixels;
    for (const Component* component : game.world.Root().GetComponentsInChildren<Component>()) {
        if (!dynamic_cast<const IPointerHandler*>(component)) continue;
        const SceneObject& control = component->GetObject();
        const std::optional<Vec2> pixel = game.world.Get<UISystem>().ClickPoint(control);
        // The pixel goes in as often as its appeal says. With Play, DeleteSave and three other
        // controls the list has 60 + 1 + 30 = 91 entries, so Play is hit about two times in three.
        // A control with two handlers is entered twice.
        if (pixel) pixels.insert(pixels.end(), Appeal(control.name), *pixel);
    }
    // One pick in ten ignores the controls, as does every pick when none can be reached.
    if (pixels.empty() || random.Value() < 0.1f) return AnyPixel();
    return pixels[random.Range(0, static_cast<int>(pixels.size()))];
}

Vec2 Monkey::AnyPixel() {
    // Reaches a tenth beyond each edge: at a width of 1280, x runs from -128 to 1408.
    return Vec2{random.Range(-0.1f, 1.1f), random.Range(-0.1f, 1.1f)} * Vec2(game.host.screenSize);
}

void Monkey::Touch(Vec2 pixel, int finger, int delay, int frames) {
    Send(delay, PointerEvent{Phase::Down, pixel, finger});
    Send(delay + frames, PointerEvent{Phase::Up, pixel, finger});
}

void Monkey::Hold(const std::string& control, Vec2 value, int frames) {
    Send(0, ControlEvent{control, value});
    Send(frames, ControlEvent{control, {0, 0}});
}

void Monkey::Send(int delay, HostEvent event) {
    // A multimap keeps entries with equal keys in the order they were added, so a press planned
    // before its release in the same frame is also sent first.
    planned.emplace(frame + delay, std::move(event));
}

}  // namespace ossmark
