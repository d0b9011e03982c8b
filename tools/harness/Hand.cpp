/*
 * Finds widgets by path and works them with pointer events sent to the headless host. Click is the
 * centre: it looks, scrolls and steps the game frame by frame until the widget can be hit or its
 * patience ends.
 */
#include "harness/Hand.h"

#include "engine/ui/ScrollView.h"

namespace ossmark {
namespace {

constexpr double patienceSeconds = 8;
constexpr int restFrames = 25;

}  // namespace

SceneObject& Hand::At(std::string_view path) const {
    if (SceneObject* found = ui.Find(path)) return *found;
    throw std::runtime_error(std::string(path) + " is not shown");
}

Vec2 Hand::Click(std::string_view path) {
    const double end = game.world.GetTime().realNow + patienceSeconds;
    while (game.world.GetTime().realNow < end) {
        // Looked up anew each time, since a frame may have removed or rebuilt the widget.
        if (const SceneObject* widget = ui.Find(path)) {
            if (const std::optional<Vec2> pixel = ui.ClickPoint(*widget)) {
                game.Click(*pixel);
                return *pixel;
            }
            ScrollTowards(*widget);
        }
        game.Step();
    }
    // At throws its own "is not shown" if the widget is missing, so this message means that it
    // exists but had no free pixel.
    throw std::runtime_error(At(path).FullName() + " cannot be reached");
}

void Hand::Drag(Vec2 from, Vec2 to) {
    game.host.Send(PointerEvent{PointerEvent::Phase::Down, from});
    game.host.Send(PointerEvent{PointerEvent::Phase::Move, to});
    game.Step(restFrames);
    game.host.Send(PointerEvent{PointerEvent::Phase::Up, to});
    game.Step();
}

void Hand::ScrollTowards(const SceneObject& widget) {
    const auto* view = widget.GetComponentInParent<ScrollView>();
    const std::optional<Vec2> grip = view ? ui.ClickPoint(view->GetObject()) : std::nullopt;
    // Without a scroll view or a free grip nothing is sent; Click steps a frame and tries again.
    if (!grip) return;
    const Frame window = FrameOf(view->GetObject());
    const Vec2 way = window.ScreenCenter() - FrameOf(widget).ScreenCenter();

    // A shorter drag would be a click on whatever lies under the grip.
    if (length(way) > 40 * window.PixelsPerUnit()) Drag(*grip, *grip + way);
}

}  // namespace ossmark
