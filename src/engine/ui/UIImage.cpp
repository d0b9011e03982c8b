/*
 * Draws a sprite, else an icon, else a plate into the widget's box. Paint deals with partial fills
 * by clipping and then painting the whole image, so the picture is cut off and not squeezed. A
 * plate is built back to front from contours of one form at different insets: shadow, body,
 * stripes, lip and gloss, then border. Positive insets lie inside the edge and negative ones
 * outside, and soft edges are rings that fade to zero alpha.
 */
#include "engine/ui/UIImage.h"

#include "engine/content/Type.h"
#include "engine/ui/paint/Painter.h"

namespace ossmark {
namespace {

// The largest box of these proportions that fits, centred. A 200 by 100 box with proportions 1 by
// 1 gives scales 200 and 100; the smaller one wins, and the result is a 100 by 100 square.
Box Fitted(const Box& box, Vec2 proportions) {
    const Vec2 scale = box.Size() / proportions, half = proportions * std::min(scale.x, scale.y) / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

}  // namespace

void UIImage::Describe(Type<UIImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UIImage::sprite)
        .Field("icon", &UIImage::icon)
        .Field("stretch", &UIImage::stretch)
        .Field("plate", &UIImage::plate)
        .Field("fill", &UIImage::fill)
        .Field("fillFrom", &UIImage::fillFrom)
        .Field("gradient", &UIImage::gradient)
        .Field("across", &UIImage::across)
        .Field("radius", &UIImage::radius)
        .Field("cut", &UIImage::cut)
        .Field("skew", &UIImage::skew)
        .Field("border", &UIImage::border)
        .Field("borderColor", &UIImage::borderColor)
        .Field("softBorder", &UIImage::softBorder)
        .Field("lip", &UIImage::lip)
        .Field("gloss", &UIImage::gloss)
        .Field("stripes", &UIImage::stripes)
        .Field("stripeColor", &UIImage::stripeColor)
        .Field("shadow", &UIImage::shadow)
        .Field("shadowOffset", &UIImage::shadowOffset)
        .Field("shadowColor", &UIImage::shadowColor);
}

void UIImage::Paint(Painter& painter, const Box& box) {
    // Written as a negation so that a fill that is not a number is turned away too. The size check
    // keeps empty boxes out of the divisions further on.
    if (!(fill > 0) || box.Size().x <= 0 || box.Size().y <= 0) return;
    if (fill >= 1) return PaintWhole(painter, box);
    // Paints only what lies to the left of a line through `point`, as seen looking along
    // `direction`, with y pointing up. Looking up keeps the left side, looking down the right
    // side.
    const auto paintLeftOf = [&](Vec2 point, Vec2 direction) {
        const Painter::ClipScope scope(painter);
        painter.Clip(point, point + direction);
        PaintWhole(painter, box);
    };
    switch (fillFrom) {
        // The cutting line leans by `skew`, so it runs parallel to the slanted sides of the plate.
        case FillFrom::Left: return paintLeftOf(box.At({fill, 0.5f}), {skew, 1});
        case FillFrom::Right: return paintLeftOf(box.At({1 - fill, 0.5f}), {-skew, -1});
        case FillFrom::Bottom: return paintLeftOf(box.At({0, fill}), {-1, 0});
        case FillFrom::Top: return paintLeftOf(box.At({0, 1 - fill}), {1, 0});
        case FillFrom::Radial: break;
    }
    // One line can bound at most half a turn, so a larger fill paints the right half first and
    // then sweeps through the left half only. At 0.75 the direction is (-1, 0), which keeps what
    // is below the centre: with the clip, that adds the bottom left quarter. The halves do not
    // overlap, so translucent colours are not laid on twice.
    const bool pastHalf = fill > 0.5f;
    if (pastHalf) paintLeftOf(box.Center(), {0, -1});
    const Painter::ClipScope scope(painter);
    painter.Clip(box.Center(), box.Center() + Vec2(0, pastHalf ? 1 : -1));
    paintLeftOf(box.Center(), {std::sin(fill * 2 * pi), std::cos(fill * 2 * pi)});
}

Shade UIImage::ShadeOver(const Box& box) const {
    // Runs from the top left corner to the top right one when `across`, else to the bottom left.
    // Without a gradient both ends have the same colour.
    return {color, gradient.value_or(color), box.At({0, 1}), across ? box.max : box.min};
}

void UIImage::PaintWhole(Painter& painter, const Box& box) const {
    if (sprite) {
        painter.Draw(sprite, stretch ? box : Fitted(box, sprite->size), ShadeOver(box));
    } else if (icon) {
        const Box square = Fitted(box, Vec2(1));
        // The outline goes beneath the icon, so the icon's own shape is drawn over it.
        if (border > 0) painter.Draw({Typeface::Icons, icon.code, square.min, square.Size().y, border}, borderColor);
        painter.Draw({Typeface::Icons, icon.code, square.min, square.Size().y}, ShadeOver(square));
    } else if (plate) {
        PaintPlate(painter, box);
    }
}

void UIImage::PaintPlate(Painter& painter, const Box& box) const {
    const float pixel = painter.Pixel();
    const float roundest = std::min(std::max({radius[0], radius[1], radius[2], radius[3]}), box.Size().y / 2);
    // Corner steps grow with the square root of the radius in pixels, as larger arcs need more of
    // them to look round: 16 pixels give 4 * 1.6, cut to 6, if `mostSteps` allows it. A cut corner
    // is a single straight step.
    const int steps = cut ? 1 : std::clamp(static_cast<int>(std::sqrt(roundest / pixel) * 1.6f), 1, Contour::mostSteps);
    const Contour::Form form{box, radius, cut, skew, steps};
    if (shadow > 0) PaintShadow(painter, form);

    // Square edges stay hard, so that plates meet each other and the screen's edge without a seam.
    const bool square = roundest == 0 && skew == 0 && painter.look.frame.axes[0].y == 0;
    // Under a hard border the body ends halfway into it, so that no gap shows between them. A soft
    // border fades, so there the body must reach the edge itself. `blur` is half a pixel to either
    // side, which makes the fading ring one pixel wide.
    const float inset = softBorder ? 0 : border / 2, blur = square ? 0 : pixel / 2;
    const Shade shade = ShadeOver(box);
    const Contour body(form, inset + blur);
    painter.Fill(body, shade);
    if (!square) painter.Ring(body, shade, Contour(form, inset - blur), shade.Cleared());
    PaintFinish(painter, form);
    if (border > 0) PaintBorder(painter, form);
}

// Takes the form by value, because it moves the box and may raise the steps, while the plate still
// needs its own.
void UIImage::PaintShadow(Painter& painter, Contour::Form form) const {
    form.box = {form.box.min + shadowOffset, form.box.max + shadowOffset};
    if (!cut) form.steps = std::max(form.steps, 4);
    const Contour core(form, shadow / 2), middle(form, -shadow / 8);
    const Color faint = shadowColor.WithAlpha(shadowColor.a * 0.25f);
    // A translucent plate lets the shadow show through, so its middle is filled. Behind an opaque
    // one a ring is enough, deep enough inwards to cover what the offset uncovers. With shadow 24
    // and offset (0, -8) it spans insets 20 to 12.
    if (color.a < 1) {
        painter.Fill(core, shadowColor);
    } else {
        painter.Ring(Contour(form, shadow / 2 + length(shadowOffset)), shadowColor, core, shadowColor);
    }
    // Two rings imitate a curved fall-off: a quarter of the alpha is left at shadow / 8 outside
    // the edge, and none at three quarters of the shadow.
    painter.Ring(core, shadowColor, middle, faint);
    painter.Ring(middle, faint, Contour(form, -shadow * 0.75f), faint.WithAlpha(0));
}

void UIImage::PaintFinish(Painter& painter, const Contour::Form& form) const {
    if (stripes <= 0 && lip <= 0 && gloss <= 0) return;
    const Box& box = form.box;
    const Contour face(form, border / 2);
    // Fills the face between two heights. The two clip lines run in opposite directions, so the
    // first keeps what is above it and the second what is below.
    const auto band = [&](float bottom, float top, const Shade& shade) {
        const Painter::ClipScope scope(painter);
        painter.Clip(Vec2(0, bottom), Vec2(1, bottom));
        painter.Clip(Vec2(1, top), Vec2(0, top));
        painter.Fill(face, shade);
    };
    if (stripes > 0) {
        const Painter::ClipScope scope(painter);
        painter.Clip(face);
        // The lean equals the height, which makes the stripes slant at 45 degrees. They start that
        // far to the left so that the top left corner is covered as well, and gaps are as wide as
        // stripes. For x from 0 to 100, lean 40 and stripes of 10, they start at -50, -30 and so
        // on up to 90.
        const float bottom = box.min.y - 2, top = box.max.y + 2, lean = top - bottom;
        for (float x = box.min.x - lean - stripes; x < box.max.x + stripes; x += 2 * stripes) {
            painter.FillSmooth(std::array{Vec2(x, bottom), Vec2(x + stripes, bottom), Vec2(x + stripes + lean, top),
                                          Vec2(x + lean, top)},
                               stripeColor);
        }
    }
    if (lip > 0) band(box.min.y, box.min.y + border + lip, Color{0.12f, 0.02f, 0.05f, 0.36f * color.a});
    if (gloss > 0) {
        const float middle = box.Center().y + lip / 2;
        band(middle, box.max.y, Color{1, 1, 1, gloss * 0.5f});
        // A brighter strip, 4 units high, just below the border; the part under the border is
        // painted over later.
        band(box.max.y - border - 4, box.max.y, Color{1, 1, 1, std::min(gloss * 1.6f, 1.0f)});
    }
}

void UIImage::PaintBorder(Painter& painter, const Contour::Form& form) const {
    const Color clear = borderColor.WithAlpha(0);
    if (softBorder) {
        // With a border of 10 the colour is full at the edge, has 0.3 of its alpha 4 units in, and
        // is gone at 10.
        const Contour middle(form, border * 0.4f);
        const Color faint = borderColor.WithAlpha(borderColor.a * 0.3f);
        painter.Ring(middle, faint, Contour(form, 0), borderColor);
        painter.Ring(Contour(form, border), clear, middle, faint);
        return;
    }
    const float blur = painter.Pixel() / 2;
    // The lower bound stops the inner contour from crossing the outer one when the border is
    // thinner than a pixel; the solid ring between them then has no width.
    const Contour outer(form, blur), inner(form, std::max(border - blur, blur));
    painter.Ring(outer, borderColor, Contour(form, -blur), clear);
    painter.Ring(inner, borderColor, outer, borderColor);
    painter.Ring(Contour(form, border + blur), clear, inner, borderColor);
}

}  // namespace ossmark
