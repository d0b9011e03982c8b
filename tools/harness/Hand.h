#pragma once

#include <string_view>

#include "engine/ui/UISystem.h"
#include "harness/HeadlessGame.h"

namespace ossmark {

/// Works the interface as a player does, by pointer events. Widgets are named by the end of their path, such as
/// "Buttons/Resume"; one that is not there or cannot be reached is an exception that names it.
class Hand {
public:
    explicit Hand(HeadlessGame& game) : game(game) {}

    [[nodiscard]] bool Shows(std::string_view path) const { return ui.Find(path) != nullptr; }
    [[nodiscard]] SceneObject& At(std::string_view path) const;

    /// Gives the widget a few seconds to appear and come free, and drags it into view if it is in a scroll view.
    /// Returns the pixel that was clicked.
    Vec2 Click(std::string_view path);

    /// Comes to rest before it lets go, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to);

private:
    void ScrollTowards(const SceneObject& widget);

    HeadlessGame& game;
    UISystem& ui = game.world.Get<UISystem>();
};

}  // namespace ossmark
