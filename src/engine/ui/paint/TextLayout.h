#pragma once

#include <optional>
#include <string>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/ui/paint/Fonts.h"

namespace ossmark {

class Content;
struct Sprite;

/// A text's glyphs and inline pictures, broken into lines. Lengths are in font sizes.
class TextLayout {
public:
    struct Style {
        bool operator==(const Style&) const = default;

        Typeface typeface = Typeface::Bold;
        bool caps = false;
        float spacing = 0;
    };

    struct Piece {
        Typeface typeface;
        char32_t code;
        float advance;
        std::optional<Color> color;
        Asset<Sprite> sprite;
        float x = 0;
        int line = 0;
    };

    /// The height of inline icons and sprites.
    static constexpr float pictureSize = 1.05f;

    TextLayout(Fonts& fonts, Content& content) : fonts(fonts), content(content) {}

    /// Does nothing while both stay the same. A tag that is not understood is shown as it is written.
    void Shape(const std::string& newText, const Style& newStyle);

    /// Breaks lines at spaces to keep within `width`, and within a word that is wider.
    void Break(float width);

    [[nodiscard]] float Width() const;

    std::vector<Piece> pieces;
    std::vector<float> lineWidths;

private:
    bool TakeTag(std::string_view& rest, std::optional<Color>& color);
    bool AddSprite(std::string_view name);
    void AddCharacter(char32_t code, const std::optional<Color>& color);

    Fonts& fonts;
    Content& content;
    std::string text;
    Style style;
};

}  // namespace ossmark
