/*
 * Reads a state machine from a node: its parameters, its states with their clips, and the
 * transitions between them. Names are resolved to indices while reading, so a wrong name fails at
 * its place in the content and the Animator needs no lookups to step. All clips add to the same
 * lists of bones and events, which makes those indices valid across the states.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include "engine/content/Node.h"

namespace ossmark {
namespace {

// Used where a state gives no blend; an explicit 0 cuts straight to the new pose.
constexpr float usualBlendSeconds = 0.12f;

AnimatorController::Parameter ReadParameter(const Node& entry) {
    const std::string& text = entry.Text();
    if (text == "trigger") return {entry.Key(), 0, true};
    // Every parameter is kept as a float: true becomes 1 and false 0.
    return {entry.Key(), text == "true" || text == "false" ? static_cast<float>(entry.Bool()) : entry.Float(), false};
}

size_t ParameterNamed(const AnimatorController& controller, const Node& place, std::string_view name) {
    const std::optional<size_t> found = controller.FindParameter(name);
    if (!found) place.Fail(fmt::format("unknown parameter \"{}\"", name));
    return *found;
}

/// {attack: Bite, not isMove: Idle, end: Idle}
std::vector<AnimatorController::Transition> ReadTransitions(const AnimatorController& controller, const Node* node,
                                                            const Node& states) {
    std::vector<AnimatorController::Transition> transitions;
    if (!node) return transitions;
    // The order written is kept and matters, as the Animator takes the first transition that
    // holds.
    for (const Node& entry : node->Entries()) {
        const Node* to = states.Find(entry.Text());
        if (!to) entry.Fail(fmt::format("unknown state \"{}\"", entry.Text()));
        const std::string_view key = entry.Key();
        const bool negated = key.starts_with("not ");
        std::optional<size_t> parameter;
        // "not isMove" drops four characters and looks up isMove, with false as the wanted value.
        // "end" leaves the parameter empty, so a parameter of that name cannot be used as a
        // condition.
        if (key != "end") parameter = ParameterNamed(controller, entry, key.substr(negated ? 4 : 0));
        // The target's place among the entries is its index in states too, because Read adds one
        // state for each entry in order.
        transitions.push_back({parameter, !negated, static_cast<size_t>(to - states.Entries().data())});
    }
    return transitions;
}

}  // namespace

void AnimatorController::Read(const Node& node, Reader&) {
    node.AllowKeys({"parameters", "any", "states"});
    if (const Node* declared = node.Find("parameters")) {
        // Parameters have to be read before the states, whose speeds and transitions look them up.
        for (const Node& entry : declared->Entries()) parameters.push_back(ReadParameter(entry));
    }
    const Node& all = node["states"];
    for (const Node& state : all.Entries()) {
        state.AllowKeys({"length", "loop", "pose", "events", "blend", "speed", "next"});
        const Node *blend = state.Find("blend"), *speed = state.Find("speed");
        // Transitions are checked against the node and not against the states read so far, so a
        // state may lead to one further down.
        states.push_back({state.Key(), AnimationClip(state, bones, events), blend ? blend->Float() : usualBlendSeconds,
                          speed ? std::optional(ParameterNamed(*this, *speed, speed->Text())) : std::nullopt,
                          ReadTransitions(*this, state.Find("next"), all)});
    }
    if (states.empty()) all.Fail("an animator needs a state");
    fromAny = ReadTransitions(*this, node.Find("any"), all);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    // The Animator uses this index for its own values. Of two parameters with the same name, the
    // first is found.
    return found == parameters.end() ? std::nullopt : std::optional<size_t>(found - parameters.begin());
}

}  // namespace ossmark
