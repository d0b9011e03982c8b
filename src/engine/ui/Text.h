#pragma once

#include "engine/content/Localization.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace ossmark {

class TextLayout;

enum class FontWeight { Medium, SemiBold, Bold, Black };
OSSMARK_ENUM(FontWeight, Medium, SemiBold, Bold, Black)

/// Shows a text, in which <color=gold>…</color>, <icon=star> and <sprite=Coin> are understood. A sprite is named by its
/// address, or by its name in UI/Sprites.
class Text final : public Graphic {
public:
    static void Describe(Type<Text>& type);
    Text();
    ~Text() override;

    void SetText(std::string_view value);

    /// The key's text until another is set.
    [[nodiscard]] const std::string& GetText() const { return key && !written ? key.text : text; }

    /// Shows the key's text with "{0}" and so on replaced.
    template <class... Args>
    void Format(const Args&... args) {
        SetText(key.Format(args...));
    }

    [[nodiscard]] Vec2 PreferredSize(Vec2 room) override;
    void Paint(Painter& painter, const Box& box) override;

    LocalizedString key;
    float size = 36;
    FontWeight weight = FontWeight::Bold;
    Anchor align{{Vec2(0.5f), Vec2(0.5f)}};
    bool wrap = false;

    /// Gets smaller when it would not fit its rectangle.
    bool shrink = true;
    bool caps = false;

    /// In font sizes.
    float spacing = 0;
    float lineHeight = 1.2f;

    /// Units to the right for each unit up.
    float skew = 0;

    /// The colour at the baseline.
    std::optional<Color> gradient;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};

    /// How far a copy in the outline's colour lies below.
    float shadow = 0;

private:
    /// Broken for this font size and width.
    TextLayout& Lines(float fontSize, float width);
    float FittingSize(Vec2 room);
    void PaintPass(Painter& painter, const Box& box, float fontSize, float drop, bool behind) const;

    std::string text;
    bool written = false;
    std::unique_ptr<TextLayout> layout;
};

}  // namespace ossmark
