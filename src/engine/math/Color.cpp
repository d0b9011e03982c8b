/*
 * Reads a hex colour as one 32-bit number and cuts it into four bytes, rejecting text with any
 * other length or a stray character.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

namespace ossmark {

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // Opaque by default: ff8000 becomes ff8000ff, so g is 128 / 255.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace ossmark
