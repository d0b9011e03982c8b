#pragma once

#include "desktop/Process.h"
#include "engine/math/Math.h"

namespace ossmark {

/// An X server without a monitor, on a display number that is free.
class VirtualDisplay {
public:
    explicit VirtualDisplay(glm::ivec2 size);

    /// Such as ":3".
    [[nodiscard]] const std::string& Name() const { return name; }

    /// Runs xdotool with these arguments.
    void Do(std::vector<std::string> arguments) const;
    void Click(Vec2 pixel) const;

    /// Four bytes for each pixel.
    [[nodiscard]] Bytes Picture() const;

    /// The share of the pixels that are plainly not as in an earlier picture.
    [[nodiscard]] float ChangeSince(const Bytes& picture) const;

private:
    glm::ivec2 size;
    TemporaryFolder frameBuffer;
    Process server;
    std::string name;
};

}  // namespace ossmark
