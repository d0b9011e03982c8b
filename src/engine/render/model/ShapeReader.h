#pragma once

#include "engine/render/model/Shape.h"

namespace ossmark {

class Node;
class Palette;

/// One of the shapes that a part of a model can be.
struct ShapeKind {
    enum class Form { Solid, Round, Flat, Land };

    struct Source {
        const Node& part;
        const Node& value;
        const Palette& palette;
        Random& random;
        float bevel;
    };

    /// The kind that the part names, if any.
    static const ShapeKind* Of(const Node& part);

    [[nodiscard]] bool HasOption(std::string_view key) const;

    /// The part's shape, bent and laid along its axis.
    [[nodiscard]] Shape Read(const Node& part, const Palette& palette, float bevel, Random random) const;

    std::string_view name;
    Form form;
    Shape (*make)(const Source&);
    std::vector<std::string_view> options;
};

}  // namespace ossmark
