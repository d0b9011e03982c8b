#pragma once

#include <memory>
#include <optional>

#include "engine/render/Model.h"
#include "engine/render/model/Shape.h"

namespace ossmark {

struct Paint {
    Color color;
    std::optional<Color> top;
    std::optional<Color> fade;
    float glow = 0;
    float alpha = 1;
    float vary = 0.04f;
    bool shadow = true;
    bool isLand = false;
};

/// A painted shape in its place.
struct Piece {
    std::shared_ptr<const Shape> shape;
    std::shared_ptr<const Shape> unbevelled;  ///< Stands in from afar and in shadows; often the shape itself.
    Paint paint;
    uint64_t seed;
    Mat4 matrix{1};
};

/// Bakes the pieces into one flat-shaded mesh.
Model Merge(std::span<const Piece> pieces);

}  // namespace ossmark
