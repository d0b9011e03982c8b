/*
 * Measures and paints a text through one TextLayout that is made on first use and shared by all
 * the steps. Lines shapes and breaks the text in units of the font size, and PreferredSize and
 * FittingSize scale the result. Paint first settles the font size, which also leaves the layout
 * broken for that size, and PaintPass then draws from it once for each layer.
 */
#include "engine/ui/Text.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/TextLayout.h"

namespace ossmark {

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("key", &Text::key)
        .Field("size", &Text::size)
        .Field("weight", &Text::weight)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("shrink", &Text::shrink)
        .Field("caps", &Text::caps)
        .Field("spacing", &Text::spacing)
        .Field("lineHeight", &Text::lineHeight)
        .Field("skew", &Text::skew)
        .Field("gradient", &Text::gradient)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadow", &Text::shadow);
}

Text::Text() = default;

Text::~Text() = default;

void Text::SetText(std::string_view value) {
    text = value;
    written = true;
}

TextLayout& Text::Lines(float fontSize, float width) {
    if (!layout) layout = std::make_unique<TextLayout>(GetWorld().Get<UISystem>().GetFonts(), GetWorld().GetContent());
    layout->Shape(GetText(), {static_cast<Typeface>(weight), caps, spacing});
    // Keeps a text from wrapping in a box of exactly its preferred width when the division rounds
    // down.
    constexpr float slack = 0.01f;
    layout->Break(wrap ? width / fontSize + slack : std::numeric_limits<float>::max());
    return *layout;
}

// Measures at the full size, without shrinking. The reference from Lines holds only until the next
// call, which reshapes the same layout.
Vec2 Text::PreferredSize(Vec2 room) {
    const TextLayout& lines = Lines(size, room.x);
    return Vec2(lines.Width(), static_cast<float>(lines.lineWidths.size()) * lineHeight) * size;
}

float Text::FittingSize(Vec2 room) {
    constexpr float step = 0.96f, smallest = 0.3f;
    for (float fontSize = size;; fontSize *= step) {
        const TextLayout& lines = Lines(fontSize, room.x);
        // The last line counts only its capitals, so a single line needs no room for its spacing.
        const float height = (static_cast<float>(lines.lineWidths.size()) - 1) * lineHeight + Fonts::capHeight;
        const bool fits = lines.Width() * fontSize <= room.x + 1 && height * fontSize <= room.y;
        // Shrinks by 4% a step and breaks the lines anew each time. A size of 40 stops at the
        // first step below 12, even if the text still does not fit.
        if (fits || !shrink || fontSize < size * smallest) return fontSize;
    }
}

void Text::Paint(Painter& painter, const Box& box) {
    const float fontSize = FittingSize(box.Size());
    // The layers go from back to front. The drop shrinks with the font, and the shadow is as broad
    // as the outline.
    if (shadow > 0) PaintPass(painter, box, fontSize, shadow * fontSize / size, true);
    if (outline > 0) PaintPass(painter, box, fontSize, 0, true);
    PaintPass(painter, box, fontSize, 0, false);
}

void Text::PaintPass(Painter& painter, const Box& box, float fontSize, float drop, bool behind) const {
    const float pitch = lineHeight * fontSize, cap = Fonts::capHeight * fontSize;
    const float height = pitch * static_cast<float>(layout->lineWidths.size());
    const Vec2 anchor = box.At(align.Center());
    // y runs up. For one centred line with a pitch of 48 and capitals 28 high, the baseline is 14
    // below the anchor, so the capitals are centred on it.
    const float firstBaseline = anchor.y + height * (1 - align.Center().y) - (pitch + cap) / 2 - drop;
    for (const TextLayout::Piece& piece : layout->pieces) {
        if (piece.code == ' ' || piece.code == '\n' || (behind && piece.sprite)) continue;
        Painter::Glyph glyph{piece.typeface, piece.code, {}, fontSize, behind ? outline * fontSize / size : 0, skew};
        // Each line is shifted by its own width: at an alignment of 1 it ends at the anchor, at
        // 0.5 it is centred there.
        glyph.origin = {anchor.x + (piece.x - layout->lineWidths[piece.line] * align.Center().x) * fontSize,
                        firstBaseline - pitch * static_cast<float>(piece.line)};
        Shade shade(color, gradient.value_or(color), glyph.origin + Vec2(0, cap), glyph.origin);
        if (piece.color) shade = piece.color->WithAlpha(piece.color->a * color.a);
        // The alpha counts twice, so half faded text keeps only a quarter of its outline and less
        // of it shows through the letters.
        if (behind) shade = outlineColor.WithAlpha(outlineColor.a * shade.from.a * shade.from.a);
        if (piece.typeface == Typeface::Icons) {
            glyph.size *= TextLayout::pictureSize;
            // Centres the icon on the height of the capitals, whatever its size.
            glyph.origin.y += (cap - glyph.size) / 2;
            glyph.skew = 0;
        }
        if (piece.sprite) {
            const Box place{glyph.origin, glyph.origin + Vec2(piece.advance * fontSize, glyph.size)};
            // A sprite keeps its own colours and takes only the text's alpha.
            painter.Draw(piece.sprite, place, Color().WithAlpha(color.a));
        } else {
            painter.Draw(glyph, shade);
        }
    }
}

}  // namespace ossmark
