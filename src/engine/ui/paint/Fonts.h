#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/paint/Outline.h"

struct FT_LibraryRec_;

namespace ossmark {

/// The first four match FontWeight.
enum class Typeface { Medium, SemiBold, Bold, Black, Icons };

/// Takes the first character off a UTF-8 text that is not empty.
char32_t TakeCharacter(std::string_view& text);

/// The typefaces, each opened when it is first used, and the rasteriser. Lengths are in font sizes.
class Fonts {
public:
    static constexpr float capHeight = 0.66f;

    Fonts();
    ~Fonts();

    float Advance(Typeface typeface, char32_t code);
    float Kerning(Typeface typeface, char32_t left, char32_t right);

    /// With its origin on the baseline; an icon fills the square above and to the right of it.
    Outline GlyphOutline(Typeface typeface, char32_t code);

    /// The outline, which is in pixels, made thicker by `grow` on every side.
    Coverage Rasterize(const Outline& outline, float grow = 0);

private:
    struct Face;
    Face& Open(Typeface typeface);

    FT_LibraryRec_* library = nullptr;
    std::array<std::unique_ptr<Face>, 5> faces;
};

}  // namespace ossmark
