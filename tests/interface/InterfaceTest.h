/*
 * Gives the interface tests a base fixture that finds objects by path, turns them into pixels and
 * works them through host events. Send hands one event to the host and then steps the game once,
 * so two Touch calls land in two frames. Tests that need several events in one frame go to the
 * host directly.
 */
#pragma once

#include "app/GameTest.h"
#include "engine/ui/Rect.h"
#include "harness/Hand.h"
#include "interface/framework/UIFactory.h"

namespace ossmark {

/// Works the interface as a player does, by pointers on the screen.
class InterfaceTest : public GameTest {
protected:
    using GameTest::GameTest;
    using Phase = PointerEvent::Phase;

    [[nodiscard]] bool Shows(std::string_view path) const { return hand.Shows(path); }

    SceneObject& At(std::string_view path) { return hand.At(path); }

    template <class T>
    T& At(std::string_view path) {
        return At(path).Require<T>();
    }

    Vec2 PixelOf(std::string_view path) { return FrameOf(At(path)).ScreenCenter(); }

    void Click(std::string_view path) { hand.Click(path); }

    void Touch(Phase phase, Vec2 pixel, int finger = 0) { Send(PointerEvent{phase, pixel, finger}); }

    void Send(HostEvent event) {
        game.host.Send(std::move(event));
        game.Step();
    }

    Hand hand{game};
    // These initialisers read game and world, so both have to exist before this part of the
    // fixture is built.
    UISystem& ui = world.Get<UISystem>();
    UIFactory& factory = game.Resolve<UIFactory>();
};

}  // namespace ossmark
