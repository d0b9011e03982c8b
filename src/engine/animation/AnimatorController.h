#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"

namespace ossmark {

class Reader;

/// An ".animator" file: clips as the states of a machine that parameters drive. See docs/enemies.md.
struct AnimatorController {
    struct Parameter {
        std::string name;
        float initial;
        bool isTrigger;
    };

    struct Transition {
        /// None for one that is taken at the clip's end.
        std::optional<size_t> parameter;
        bool wanted;
        size_t to;
    };

    struct State {
        std::string name;
        AnimationClip clip;

        /// How long the bones take to get here from wherever they were.
        float blendSeconds;
        std::optional<size_t> speedParameter;
        std::vector<Transition> next;
    };

    void Read(const Node& node, Reader& reader);

    [[nodiscard]] std::optional<size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<std::string> bones;
    std::vector<std::string> events;

    /// It starts in the first.
    std::vector<State> states;
    std::vector<Transition> fromAny;
};

}  // namespace ossmark
