/*
 * Turns marked-up text into pieces and sets them in lines. Shape eats the text from the front,
 * trying a tag first and otherwise taking one character, and gives each piece its advance. Break
 * then sets each placed piece's x and line and fills lineWidths, from which Width takes the
 * largest. Whenever Shape has rebuilt the pieces, Break must run again, as the old line widths no
 * longer fit them.
 */
#include "engine/ui/paint/TextLayout.h"

#include "engine/content/Type.h"
#include "engine/ui/Sprite.h"

namespace ossmark {

void TextLayout::Shape(const std::string& newText, const Style& newStyle) {
    if (newText == text && newStyle == style) return;
    text = newText;
    style = newStyle;
    pieces.clear();
    std::optional<Color> color;
    for (std::string_view rest = text; !rest.empty();) {
        // A refused tag leaves `rest` untouched, so its '<' is taken as an ordinary character.
        if (!TakeTag(rest, color)) AddCharacter(TakeCharacter(rest), color);
    }
}

bool TextLayout::TakeTag(std::string_view& rest, std::optional<Color>& color) {
    const size_t end = rest.starts_with('<') ? rest.find('>') : rest.npos;
    if (end == rest.npos) return false;
    // Without a '=' the search gives npos, which wraps to 0 when 1 is added, so the value is then
    // the whole tag.
    const std::string_view tag = rest.substr(1, end - 1), value = tag.substr(tag.find('=') + 1);
    if (tag == "/color") {
        color.reset();
    } else if (tag.starts_with("color=")) {
        const Color* named = content.FindColor(value);
        if (!(color = named ? *named : ParseColor(value))) return false;
    } else if (const auto icon = tag.starts_with("icon=") ? Icon::Named(value) : std::nullopt) {
        pieces.push_back({Typeface::Icons, icon->code, pictureSize, color});
    } else if (!(tag.starts_with("sprite=") || tag.starts_with("sprite name=")) || !AddSprite(value)) {
        return false;
    }
    rest.remove_prefix(end + 1);
    return true;
}

bool TextLayout::AddSprite(std::string_view name) {
    const std::string address =
        name.ends_with(".sprite") ? std::string(name) : fmt::format("UI/Sprites/{}.sprite", name);
    if (!content.Exists(address)) return false;
    const Asset<Sprite> sprite = content.Load<Sprite>(address);
    // The advance follows the sprite's proportions: one twice as wide as high takes 2.1. It gets
    // no colour from the tags around it.
    pieces.push_back({Typeface::Icons, 0, pictureSize * sprite->size.x / sprite->size.y, std::nullopt, sprite});
    return true;
}

void TextLayout::AddCharacter(char32_t code, const std::optional<Color>& color) {
    // Only the letters a to z are raised; accented ones stay as they are.
    if (style.caps && code >= 'a' && code <= 'z') code -= 'a' - 'A';
    if (!pieces.empty() && pieces.back().typeface == style.typeface) {
        // Kerning and spacing go to the earlier piece once its neighbour is known, so the last
        // piece has no spacing after it.
        pieces.back().advance += fonts.Kerning(style.typeface, pieces.back().code, code) + style.spacing;
    }
    pieces.push_back({style.typeface, code, code == '\n' ? 0 : fonts.Advance(style.typeface, code), color});
}

void TextLayout::Break(float width) {
    lineWidths.clear();
    for (size_t first = 0; first < pieces.size();) {
        size_t end = first, lastSpace = first;
        for (float pen = 0; end < pieces.size() && pieces[end].code != '\n'; pen += pieces[end++].advance) {
            if (pieces[end].code == ' ') lastSpace = end;
            // A line takes at least one piece, however narrow the width, or the outer loop would
            // never advance. With advances of 1 and a width of 3, "ab cd" overflows at 'c', goes
            // back to the space and gives "ab" and "cd".
            if (end > first && pen + pieces[end].advance > width) {
                if (lastSpace > first) end = lastSpace;
                break;
            }
        }
        float pen = 0;
        for (; first < end; pen += pieces[first++].advance) {
            pieces[first].x = pen;
            pieces[first].line = static_cast<int>(lineWidths.size());
        }
        lineWidths.push_back(pen);
        // Drops the one space or newline at the break, which gets no new position. A newline at
        // the very end adds no empty line.
        if (first < pieces.size() && (pieces[first].code == ' ' || pieces[first].code == '\n')) ++first;
    }
}

float TextLayout::Width() const {
    return lineWidths.empty() ? 0 : std::ranges::max(lineWidths);
}

}  // namespace ossmark
