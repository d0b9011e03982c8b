#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace ossmark {

class World;
struct Sprite;

/// The sprite's pixels at this size, premultiplied. Only a picture of a model needs the graphics.
Image BakeSprite(const Sprite& sprite, glm::ivec2 size, World& world);

}  // namespace ossmark
