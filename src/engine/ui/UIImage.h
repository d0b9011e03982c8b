#pragma once

#include "base/Enum.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/paint/Contour.h"

namespace ossmark {

struct Shade;

/// The side that a partly filled image starts from; Radial sweeps clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };
OSSMARK_ENUM(FillFrom, Left, Right, Bottom, Top, Radial)

/// Shows a sprite or an icon, tinted by its colour, or else a plate in that colour.
class UIImage final : public Graphic {
public:
    static void Describe(Type<UIImage>& type);
    void Paint(Painter& painter, const Box& box) override;

    Asset<Sprite> sprite;
    Icon icon;

    /// Otherwise a sprite keeps its proportions.
    bool stretch = false;

    /// Whether it shows a plate while it has neither sprite nor icon.
    bool plate = true;

    /// From 0 to 1.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;

    /// The colour at the bottom, or at the right when `across`.
    std::optional<Color> gradient;
    bool across = false;

    /// Clockwise from the top left. `cut` makes the corners straight.
    Vec4 radius{0};
    bool cut = false;

    /// Units to the right for each unit up.
    float skew = 0;

    /// Inside a plate's edge, around an icon's. A soft one fades inwards.
    float border = 0;
    Color borderColor{0, 0, 0, 1};
    bool softBorder = false;

    /// The height of a darker band along the bottom, and the strength of a shine on the upper half.
    float lip = 0;
    float gloss = 0;

    /// The width of slanted stripes.
    float stripes = 0;
    Color stripeColor{0, 0, 0, 1};

    /// How far the shadow's edge fades; it has none at 0.
    float shadow = 0;
    Vec2 shadowOffset{0, -8};
    Color shadowColor{0, 0, 0, 0.5f};

private:
    void PaintWhole(Painter& painter, const Box& box) const;
    void PaintPlate(Painter& painter, const Box& box) const;
    void PaintShadow(Painter& painter, Contour::Form form) const;
    void PaintFinish(Painter& painter, const Contour::Form& form) const;
    void PaintBorder(Painter& painter, const Contour::Form& form) const;
    [[nodiscard]] Shade ShadeOver(const Box& box) const;
};

}  // namespace ossmark
