#pragma once

#include "desktop/Process.h"
#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace ossmark {

/// An X server without a monitor, on a display number that is free.
class VirtualDisplay {
public:
    explicit VirtualDisplay(glm::ivec2 size);

    /// Such as ":3".
    [[nodiscard]] const std::string& Name() const { return name; }

    /// Runs xdotool with these arguments, and gives what it printed.
    std::string Do(std::vector<std::string> arguments) const;
    void Click(Vec2 pixel) const;

    /// Four bytes for each pixel.
    [[nodiscard]] Bytes Picture() const;

    /// The share of the pixels that are plainly not as in an earlier picture.
    [[nodiscard]] float ChangeSince(const Bytes& picture) const;

    /// The share of the pixels of an RGB image that are plainly not as the display shows them, with its top left at
    /// `corner`.
    [[nodiscard]] float UnlikenessTo(const Image& image, glm::ivec2 corner) const;

private:
    glm::ivec2 size;
    TemporaryFolder frameBuffer;
    Process server;
    std::string name;
};

}  // namespace ossmark
