/*
 * Destruction runs as routines: one waits out the delay, and a second, started only for
 * whenHidden, waits until no renderer is visible. Whichever ends first destroys the object, so the
 * delay is the upper limit.
 */
#include "vehicle/effects/AutoDestroyable.h"

#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

namespace ossmark {

void AutoDestroyable::Describe(Type<AutoDestroyable>& type) {
    type.Operation("Destroy", &AutoDestroyable::DestroyAfter)
        .Operation("DestroyWhenHidden", &AutoDestroyable::DestroyWhenHidden);
}

void AutoDestroyable::Destroy(float delay, bool whenHidden) {
    SetEnabled(whenHidden);
    if (whenHidden) StartRoutine(AwaitHidden());
    StartRoutine(AwaitDelay(delay));
}

Routine AutoDestroyable::AwaitDelay(float delay) {
    co_await Seconds{delay};
    GetObject().Destroy();
}

Routine AutoDestroyable::AwaitHidden() {
    const std::vector<MeshRenderer*> found = GetObject().GetComponentsInChildren<MeshRenderer>();
    // Held as Refs because a renderer may go away during the wait; an empty one counts as hidden.
    const std::vector<Ref<MeshRenderer>> renderers(found.begin(), found.end());
    // The first test comes after a frame's end, so even an object without renderers lives until
    // then.
    do {
        co_await EndOfFrame{};
    } while (std::ranges::any_of(renderers, [](const auto& renderer) { return renderer && renderer->IsVisible(); }));
    GetObject().Destroy();
}

}  // namespace ossmark
