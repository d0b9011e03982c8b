#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace ossmark {

class Node;
class Reader;
struct OperationInfo;
struct TypeInfo;

/// A ".graph" file: a state machine that hears named events and calls its object's components. See docs/enemies.md.
struct BehaviourGraph {
    /// An operation of the component of some type. Its argument is a constant, or what another call gives.
    struct Call {
        const TypeInfo* type;
        const OperationInfo* operation;
        std::any argument;
        std::optional<size_t> argumentCall;
        std::string place;
    };

    /// Indices into `calls`.
    using Actions = std::vector<size_t>;

    struct Value {
        enum class Kind { Constant, SecondsInState, Call };

        Kind kind = Kind::Constant;
        float constant = 0;
        size_t call = 0;
    };

    /// Whether `larger` exceeds `smaller`. A predicate counts as 1 or 0 against 0.
    struct Condition {
        Value larger;
        Value smaller;
        bool negated = false;
    };

    struct Rule {
        size_t event;
        std::vector<Condition> conditions;
        Actions actions;
        std::optional<size_t> to;
    };

    struct State {
        std::string name;
        Actions enter;
        Actions exit;

        /// Its own, then those of every state.
        std::vector<Rule> rules;
    };

    void Read(const Node& node, Reader& reader);

    std::vector<std::string> events;
    std::vector<Call> calls;

    /// It starts in the first.
    std::vector<State> states;
};

}  // namespace ossmark
