#pragma once

#include <span>

#include "Subject.h"
#include "engine/render/Image.h"

namespace ossmark {

class RenderSystem;

/// Takes pictures of subjects.
class Studio {
public:
    Studio(RenderSystem& renderer, Content& content, const glm::ivec2& size);

    /// Five angles, and the size at which the game shows it.
    [[nodiscard]] Image Sheet(const Subject& subject) const;

    /// One angle of each, in reading order.
    [[nodiscard]] Image Gallery(std::span<const Subject> subjects) const;

    /// As the game's camera shows these spots of the ground.
    [[nodiscard]] Image GameViews(const Subject& scene, std::span<const Vec2> spots) const;

    /// Straight down, with north at the top and the colliders of its models in red.
    [[nodiscard]] Image Map(const Subject& scene) const;
    [[nodiscard]] Image ThroughCamera(const Subject& scene) const;

private:
    [[nodiscard]] Image OnFloor(const Subject& subject, const View& view) const;
    [[nodiscard]] Image Grid(size_t count, const std::function<Image(size_t, const glm::ivec2&)>& takePicture) const;

    RenderSystem& renderer;
    glm::ivec2 size;
    std::shared_ptr<const Model> floor, cube;
};

}  // namespace ossmark
