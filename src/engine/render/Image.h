#pragma once

#include "base/Bytes.h"

namespace ossmark {

/// Three bytes to a pixel (red, green, blue), from the top row down.
struct Image {
    [[nodiscard]] Bytes EncodePng() const;
    [[nodiscard]] Bytes EncodeJpeg() const;

    /// Copies `other`, which must fit, with its top left corner at (x, y).
    void Paste(const Image& other, int x, int y);

    int width = 0;
    int height = 0;
    Bytes pixels;
};

/// The pixels of the framebuffer that is bound for reading.
Image ReadFramebuffer(int width, int height);

}  // namespace ossmark
