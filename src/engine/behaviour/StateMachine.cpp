/*
 * Runs a behaviour graph on the components of its object. OnCreate ties each call of the graph to
 * a component, so that later steps need only an index. Send drives the rest: it queues an event,
 * Handle picks the first rule that fits, and SwitchTo runs the exit and enter actions. Those
 * actions may call Send or Stop again, and the order of steps here allows for that.
 */
#include "engine/behaviour/StateMachine.h"

#include <fmt/core.h>

#include "engine/content/Type.h"

namespace ossmark {
namespace {

Component& PerformerOf(const BehaviourGraph::Call& call, const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->GetType();
        // A component of a derived type also fits, and the first match in the object's order is
        // taken.
        if (&type == call.type || std::ranges::count(type.bases, call.type->name) > 0) return *component;
    }
    throw ContentError(fmt::format("{}: {} has no {}", call.place, object.FullName(), call.type->name));
}

}  // namespace

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("graph", &StateMachine::graph).Operation("Stop", &StateMachine::Stop);
}

void StateMachine::OnCreate() {
    if (!graph) throw ContentError(GetObject().FullName() + ": the StateMachine has no graph");
    performers.reserve(graph->calls.size());
    for (const BehaviourGraph::Call& call : graph->calls) {
        Component& component = PerformerOf(call, GetObject());
        // Kept in step with `graph->calls`, as Invoke uses one index for both. The operation is
        // looked up in the component's own type, which may derive from the one named.
        performers.push_back({&component, component.GetType().FindOperation(call.operation->name)});
    }
}

void StateMachine::OnEnable() {
    // The first state is entered only by the next Send, not here.
    state = nullptr;
    stopped = false;
}

void StateMachine::Stop() {
    // Set first, so that SwitchTo runs the exit actions and then stays without a state. Events are
    // ignored until the next OnEnable.
    stopped = true;
    SwitchTo(nullptr);
}

void StateMachine::Send(std::string_view event) {
    if (stopped || !IsActiveAndEnabled()) return;
    // An unknown event becomes `events.size()`, which no rule has, so nothing reacts to it.
    pending.push_back(std::ranges::find(graph->events, event) - graph->events.begin());
    // An action that sends an event only queues it; the outer Send handles it after the current
    // one is finished.
    if (pending.size() > 1) return;
    if (!state) SwitchTo(&graph->states.front());
    // Goes by index because the queue may grow meanwhile. After a Stop there is no state, and the
    // remaining events are dropped.
    for (size_t i = 0; i < pending.size() && state; ++i) Handle(pending[i]);
    pending.clear();
}

void StateMachine::Handle(size_t event) {
    const auto holds = [this](const BehaviourGraph::Condition& condition) { return Holds(condition); };
    for (const BehaviourGraph::Rule& rule : state->rules) {
        if (rule.event != event || !std::ranges::all_of(rule.conditions, holds)) continue;
        // These run before the exit actions. A rule that leads to its own state leaves and enters
        // it again, which restarts its time.
        Run(rule.actions);
        if (rule.to) SwitchTo(&graph->states[*rule.to]);
        return;
    }
}

void StateMachine::SwitchTo(const BehaviourGraph::State* next) {
    // The state is cleared before its exit actions run, so a Stop among them can't run them twice.
    // The check below then keeps the next state from being entered.
    if (const BehaviourGraph::State* left = std::exchange(state, nullptr)) Run(left->exit);
    if (stopped) return;
    state = next;
    enteredAt = GetTime().now;
    Run(state->enter);
}

void StateMachine::Run(const BehaviourGraph::Actions& actions) const {
    for (const size_t call : actions) Invoke(call);
}

bool StateMachine::Holds(const BehaviourGraph::Condition& condition) const {
    return (Evaluate(condition.larger) > Evaluate(condition.smaller)) != condition.negated;
}

float StateMachine::Evaluate(const BehaviourGraph::Value& value) const {
    using enum BehaviourGraph::Value::Kind;
    if (value.kind == Constant) return value.constant;
    if (value.kind == SecondsInState) return static_cast<float>(GetTime().now - enteredAt);
    const std::any result = Invoke(value.call);
    // The pointer form gives null for a result that is not a bool, which leaves float, the other
    // type the reader admits in conditions.
    const bool* truth = std::any_cast<bool>(&result);
    return truth ? static_cast<float>(*truth) : std::any_cast<float>(result);
}

std::any StateMachine::Invoke(size_t index) const {
    const BehaviourGraph::Call& call = graph->calls[index];
    const auto& [component, operation] = performers[index];
    // The inner call is made anew each time, so the argument is up to date.
    if (call.argumentCall) return operation->Invoke(*component, Invoke(*call.argumentCall));
    return operation->Invoke(*component, call.argument);
}

}  // namespace ossmark
