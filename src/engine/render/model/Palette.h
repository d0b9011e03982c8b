#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace ossmark {

class Content;
class Node;
class Random;

/// The colour names in force at one part of a model. The nodes that it is given must outlive it.
class Palette {
public:
    explicit Palette(const Content& content) : content(&content) {}

    /// Adds the names of a map, except those that an outer part has named already.
    void Declare(const Node& colors, Random& random);

    /// A name or hex digits, optionally times a brightness; from a list, one at random.
    [[nodiscard]] Color Read(const Node& color, Random& random) const;

private:
    [[nodiscard]] std::optional<Color> Find(std::string_view name) const;

    const Content* content;
    std::vector<std::pair<std::string_view, Color>> declared;
};

}  // namespace ossmark
