#pragma once

#include "base/Bytes.h"

namespace ossmark {

/// A byte for each channel of each pixel, from the top row down.
struct Image {
    [[nodiscard]] Bytes EncodePng() const;
    [[nodiscard]] Bytes EncodeJpeg() const;

    /// Copies `other`, which must fit, with its top left corner at (x, y).
    void Paste(const Image& other, int x, int y);

    int width = 0;
    int height = 0;
    Bytes pixels;
    int channels = 3;  ///< Red, green and blue; a fourth is alpha, by which they are premultiplied.
};

/// The pixels of the framebuffer that is bound for reading.
Image ReadFramebuffer(int width, int height, int channels = 3);

}  // namespace ossmark
