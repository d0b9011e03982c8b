#pragma once

#include "app/GameTest.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UISystem.h"
#include "interface/framework/UIFactory.h"

namespace ossmark {

/// Works the interface as a player does, by pointers on the screen.
class InterfaceTest : public GameTest {
protected:
    using GameTest::GameTest;
    using Phase = PointerEvent::Phase;

    [[nodiscard]] bool Shows(std::string_view path) const { return ui.Find(path) != nullptr; }

    SceneObject& At(std::string_view path) {
        if (SceneObject* found = ui.Find(path)) return *found;
        throw std::runtime_error(std::string(path) + " is not shown");
    }

    template <class T>
    T& At(std::string_view path) {
        return At(path).Require<T>();
    }

    Vec2 PixelOf(std::string_view path) { return FrameOf(At(path)).ScreenCenter(); }

    void Click(std::string_view path) {
        const std::optional<Vec2> pixel = ui.ClickPoint(At(path));
        ASSERT_TRUE(pixel) << path << " cannot be reached";
        game.Click(*pixel);
    }

    void Touch(Phase phase, Vec2 pixel, int finger = 0) { Send(PointerEvent{phase, pixel, finger}); }

    void Send(HostEvent event) {
        game.host.Send(std::move(event));
        game.Step();
    }

    UISystem& ui = world.Get<UISystem>();
    UIFactory& factory = game.Resolve<UIFactory>();
};

}  // namespace ossmark
