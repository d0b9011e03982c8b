#pragma once

#include <functional>

#include "engine/render/Model.h"

namespace ossmark {

class Node;

/// Gives the parsed file whose address is the node's text.
using ModelFiles = std::function<const Node&(const Node& address)>;

/// Builds the model that `part` describes. `sharedColors` maps the colour names that every model may use.
Model ReadModel(const Node& part, const Node& sharedColors, const ModelFiles& files);

}  // namespace ossmark
