#pragma once

#include <map>

#include "engine/math/Random.h"
#include "harness/HeadlessGame.h"

namespace ossmark {

/// Does at random whatever a player or the system can do to a running game.
class Monkey {
public:
    Monkey(HeadlessGame& game, Random& random) : game(game), random(random) {}

    /// Sends the events of the next frame, if any.
    void Act();

private:
    void Tap();
    void DoubleTap();
    void TapTwoAtOnce();
    void Drag();
    void TurnWheel();
    void PressKey();
    void PressEscape();
    void Type();
    void TiltStick();
    void Resize();
    void Suspend();
    void LoseFocus();
    void JumpClock();
    void ChangeFrameRate();

    /// Mostly on a control that can be reached, since few pixels do anything.
    [[nodiscard]] Vec2 PickPixel();
    [[nodiscard]] Vec2 AnyPixel();
    void Touch(Vec2 pixel, int finger, int delay, int frames);
    void Hold(const std::string& control, Vec2 value, int frames);
    void Send(int delay, HostEvent event);

    template <class T, size_t N>
    const T& OneOf(const T (&choices)[N]) {
        return choices[random.Range(0, static_cast<int>(N))];
    }

    HeadlessGame& game;
    Random& random;
    int frame = 0;
    int nextAct = 0;
    std::multimap<int, HostEvent> planned;
};

}  // namespace ossmark
