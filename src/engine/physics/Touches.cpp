/*
 * Turns the touching pairs reported during a step into Enter, Stay and Exit calls. AddTrigger and
 * AddContact both feed Add, which files each pair once in `current` under its ordered ids. Notify
 * compares `current` with `previous`, has Tell inform the listeners on both sides, and then makes
 * `current` the new `previous`. A phase follows only from presence in these two lists, so a pair
 * that still touches must be added again before each Notify, or it is told as an Exit.
 */
#include "engine/physics/Touches.h"

namespace ossmark {
namespace {

template <class Listener, class Tell>
void ForEachListener(const SceneObject& object, Tell tell) {
    // By index, as a listener may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* listener = dynamic_cast<Listener*>(&component)) tell(*listener);
    }
}

}  // namespace

void Touches::AddTrigger(ColliderProxy& a, ColliderProxy& b) {
    Add(a, b, {.isTrigger = true});
}

void Touches::AddContact(ColliderProxy& a, ColliderProxy& b, const Vec3& point, const Vec3& normal,
                         const Vec3& impulse) {
    // A Touch holds its vectors as the collider with the lower id feels them. With ids 7 for `a`
    // and 3 for `b`, `b` becomes `first`, so normal and impulse are both negated.
    const float side = a.id < b.id ? 1 : -1;
    Add(a, b, {.isTrigger = false, .point = point, .normal = normal * side, .impulse = impulse * side});
}

void Touches::Add(ColliderProxy& a, ColliderProxy& b, Touch touch) {
    touch.ids = std::minmax(a.id, b.id);
    touch.first = a.id < b.id ? &a.collider : &b.collider;
    touch.second = a.id < b.id ? &b.collider : &a.collider;
    // The place found is also where a new pair goes, which keeps `current` sorted for the binary
    // search in Notify. A pair met again before Notify sums its impulses but keeps the point and
    // normal of its first report.
    const auto place = std::ranges::lower_bound(current, touch.ids, {}, &Touch::ids);
    if (place == current.end() || place->ids != touch.ids) {
        current.insert(place, touch);
    } else {
        place->impulse += touch.impulse;
    }
}

void Touches::Notify() {
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.ids, {}, &Touch::ids);
    };
    for (const Touch& touch : previous) {
        if (!holds(current, touch)) Tell(touch, Phase::Exit);
    }
    for (const Touch& touch : current) Tell(touch, holds(previous, touch) ? Phase::Stay : Phase::Enter);
    previous.swap(current);
    current.clear();
}

void Touches::Tell(const Touch& touch, Phase phase) {
    if (!touch.first || !touch.second) return;
    Collider &first = *touch.first, &second = *touch.second;
    // An Exit is still told when a collider has been disabled, as that may be the very reason the
    // touch ended.
    if (phase != Phase::Exit && !(first.IsActiveAndEnabled() && second.IsActiveAndEnabled())) return;
    if (touch.isTrigger) {
        TellOfTrigger(first, second, phase);
        TellOfTrigger(second, first, phase);
    } else {
        TellOfContact(first, {second, touch.point, touch.normal, touch.impulse}, phase);
        TellOfContact(second, {first, touch.point, -touch.normal, -touch.impulse}, phase);
    }
}

void Touches::TellOfTrigger(Collider& own, Collider& other, Phase phase) {
    ForEachListener<ITriggerListener>(own.GetObject(), [&](ITriggerListener& listener) {
        if (phase == Phase::Enter) listener.OnTriggerEnter(other);
        if (phase == Phase::Stay) listener.OnTriggerStay(other);
        if (phase == Phase::Exit) listener.OnTriggerExit(other);
    });
}

void Touches::TellOfContact(Collider& own, const Collision& collision, Phase phase) {
    ForEachListener<ICollisionListener>(own.Owner(), [&](ICollisionListener& listener) {
        if (phase == Phase::Enter) listener.OnCollisionEnter(collision);
        if (phase == Phase::Stay) listener.OnCollisionStay(collision);
        if (phase == Phase::Exit) listener.OnCollisionExit(collision.other);
    });
}

}  // namespace ossmark
