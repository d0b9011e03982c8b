#pragma once

#include "engine/behaviour/BehaviourGraph.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// Runs a behaviour graph on the components beside it. Each time it is enabled it begins anew, at the next event.
class StateMachine final : public Component {
public:
    static void Describe(Type<StateMachine>& type);

    /// Follows the first rule for the event whose conditions hold. One sent by a rule's action waits for that rule.
    void Send(std::string_view event);

    /// Leaves its state, and hears nothing until it is enabled again.
    void Stop();

    /// Empty before the first event, and when stopped.
    [[nodiscard]] std::string_view StateName() const { return state ? state->name : std::string_view(); }

private:
    struct Performer {
        Ref<Component> component;
        const OperationInfo* operation;
    };

    void OnCreate() override;
    void OnEnable() override;

    void Handle(size_t event);
    void SwitchTo(const BehaviourGraph::State* next);
    void Run(const BehaviourGraph::Actions& actions) const;
    [[nodiscard]] bool Holds(const BehaviourGraph::Condition& condition) const;
    [[nodiscard]] float Evaluate(const BehaviourGraph::Value& value) const;
    std::any Invoke(size_t call) const;

    Asset<BehaviourGraph> graph;

    /// By call.
    std::vector<Performer> performers;
    std::vector<size_t> pending;
    const BehaviourGraph::State* state = nullptr;
    double enteredAt = 0;
    bool stopped = false;
};

}  // namespace ossmark
