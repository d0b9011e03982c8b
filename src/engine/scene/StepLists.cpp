/*
 * Calls the step hooks of enabled components, ordered by the execution order of their types. Each
 * component remembers its slot in every list it is in, so Remove finds it without a search and
 * only blanks the slot. That lets hooks switch components on and off while a list is being walked;
 * the next Run of that step closes the gaps.
 */
#include "engine/scene/StepLists.h"

namespace ossmark {
namespace {

constexpr void (Component::*hooks[stepCount])(float) = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                        &Component::OnLateFrame};

}  // namespace

void StepLists::Add(Component& component) {
    const TypeInfo& type = component.GetType();
    for (int step = 0; step < stepCount; ++step) {
        if (!type.overrides[step]) continue;
        List& list = lists[step][type.executionOrder];
        component.state.stepSlots[step] = static_cast<uint32_t>(list.size());
        list.push_back(&component);
    }
    if (!component.state.started) newcomers.emplace_back(&component);
}

void StepLists::Remove(Component& component) {
    const TypeInfo& type = component.GetType();
    for (int step = 0; step < stepCount; ++step) {
        if (type.overrides[step]) lists[step][type.executionOrder][component.state.stepSlots[step]] = nullptr;
    }
}

void StepLists::RunFirstFrames() {
    // The size is read afresh on each turn, since a hook may enable further components and so
    // append here.
    for (size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        // A component enabled twice before its first frame is listed twice; the exchange lets its
        // hook run once.
        if (component && component->state.live && !std::exchange(component->state.started, true)) {
            component->OnFirstFrame();
        }
    }
    newcomers.clear();
}

void StepLists::Run(Step step, float seconds) {
    const auto hook = hooks[static_cast<int>(step)];
    for (auto& [order, list] : lists[static_cast<int>(step)]) {
        CloseGaps(list, step);
        // The count is fixed beforehand: what a hook appends to this list waits for the next run.
        for (size_t i = 0, count = list.size(); i < count; ++i) {
            if (list[i] && list[i]->state.started) (list[i]->*hook)(seconds);
        }
    }
}

void StepLists::CloseGaps(List& list, Step step) {
    // With A, null, B it starts at slot 1, moves B there and cuts the list to two.
    auto kept = static_cast<uint32_t>(std::ranges::find(list, nullptr) - list.begin());
    for (size_t i = kept; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[i]->state.stepSlots[static_cast<int>(step)] = kept;
        list[kept++] = list[i];
    }
    list.resize(kept);
}

}  // namespace ossmark
