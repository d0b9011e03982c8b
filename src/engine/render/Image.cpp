/*
 * Encodes pixels as PNG or JPEG, pastes one picture into another and reads back a framebuffer.
 * Rows are packed without padding throughout. Both encoders collect what stb_image_write hands to
 * Append, which may come in several pieces.
 */
#include "engine/render/Image.h"

#include <stb_image_write.h>

#include <algorithm>

#include "engine/render/Gl.h"

namespace ossmark {
namespace {

constexpr int jpegQuality = 90;

void Append(void* target, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(target);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

Bytes Image::EncodePng() const {
    Bytes file;
    stbi_write_png_to_func(Append, &file, width, height, channels, pixels.data(), width * channels);
    return file;
}

Bytes Image::EncodeJpeg() const {
    Bytes file;
    stbi_write_jpg_to_func(Append, &file, width, height, channels, pixels.data(), jpegQuality);
    return file;
}

// Counts the bytes of both pictures with this one's channels, so the two must have the same
// number.
void Image::Paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        std::copy_n(&other.pixels[row * other.width * channels], other.width * channels,
                    &pixels[((y + row) * width + x) * channels]);
    }
}

Image ReadFramebuffer(int width, int height, int channels) {
    const size_t count = static_cast<size_t>(width) * height;
    Bytes rgba(count * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Image image{width, height, Bytes(count * channels), channels};
    uint8_t* target = image.pixels.data();
    // OpenGL gives the bottom row first, so a height of 3 is copied in the order 2, 1, 0. Of each
    // four bytes the first `channels` are kept, so 3 drops alpha.
    for (int row = height - 1; row >= 0; --row) {
        const uint8_t* source = &rgba[static_cast<size_t>(row) * width * 4];
        for (int x = 0; x < width; ++x, source += 4) target = std::copy_n(source, channels, target);
    }
    return image;
}

}  // namespace ossmark
