/*
 * Draws a sprite into an image on the processor, shape by shape. BakeSprite starts from a rendered
 * picture of a model or from a blank canvas, and OutlineOf turns each shape into an outline in the
 * sprite's units. The outline is then scaled to pixels, rasterized into coverage and blended in by
 * Cover. Shapes are taken in list order, so a later one lies over an earlier one.
 */
#include "engine/ui/paint/SpriteBaker.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/paint/Fonts.h"

namespace ossmark {
namespace {

Image Photograph(const Sprite::Shot& shot, glm::ivec2 size, RenderSystem& renderer) {
    Bounds framed = shot.model->bounds;
    // A span replaces the model's own bounds, so models of different sizes can share one scale: a
    // span of 4 frames from -2 to 2 along worldRight.
    if (shot.span > 0) framed = {-worldRight * (shot.span / 2), worldRight * (shot.span / 2)};
    View view = View::Framing(framed, Euler(shot.pitch, shot.yaw, 0), shot.fieldOfView, size);
    // Narrowed only after Framing has placed the camera, so a zoom crops the picture without
    // moving the view: 30 at zoom 2 becomes 15.
    view.fieldOfView /= shot.zoom;
    view.pose.position += shot.offset;
    DrawList list;
    list.Reset(view.pose);
    list.atmosphere.hazeColor.a = 0;
    list.atmosphere.hazeRange += view.farClip;
    list.atmosphere.shadowDistance = view.farClip / 2;
    list.atmosphere.sunAzimuth = shot.yaw + 220;
    list.atmosphere.vignette = 0;
    list.Add(DrawList::Mesh{.model = shot.model.get(), .matrix = Mat4(1), .shadows = true});
    return renderer.RenderToImage(list, view);
}

/// In the sprite's own units, with y down.
Outline OutlineOf(const Sprite::Shape& shape, Fonts& fonts) {
    Outline outline;
    const Vec2 scale(shape.glyphSize, -shape.glyphSize);
    // An icon wins over text and points. It is centred on the first point: size 10 at (50, 50) is
    // placed at (45, 55) and reaches up to y 45, because the y scale is negative.
    if (shape.icon)
        return fonts.GlyphOutline(Typeface::Icons, shape.icon).Placed(scale, shape.points[0] - scale / 2.0f);
    if (shape.text.empty()) {
        outline.AddPolygon(shape.points);
        outline.open = shape.width > 0;
        return outline;
    }
    float pen = 0;
    for (std::string_view rest = shape.text; !rest.empty();) {
        const char32_t code = TakeCharacter(rest);
        outline.Append(fonts.GlyphOutline(Typeface::Black, code).Placed(Vec2(1), {pen, 0}));
        pen += fonts.Advance(Typeface::Black, code);
    }
    // Centres the text by its whole advance and its capital height: an advance of 3 at size 10
    // starts 15 units left of the first point.
    return outline.Placed(scale, shape.points[0] - scale * Vec2(pen, Fonts::capHeight) / 2.0f);
}

void Cover(Image& image, const Coverage& coverage, const Color& top, const Color& bottom) {
    const glm::ivec2 corner(coverage.bottomLeft.x, image.height - coverage.bottomLeft.y - coverage.size.y);
    // Clips the coverage to the image. With a corner at x = -3 the columns start at 3, and
    // coverage wholly outside leaves the loops empty.
    const glm::ivec2 first = glm::max(-corner, 0);
    const glm::ivec2 last = glm::min(coverage.size, glm::ivec2(image.width, image.height) - corner);
    for (int y = first.y; y < last.y; ++y) {
        const Color color = Lerp(top, bottom, static_cast<float>(y) / static_cast<float>(coverage.size.y));
        const glm::ivec4 source(Vec4(color.r, color.g, color.b, 1) * 255.0f);
        // Scaled to 256, not 255, so that the shift by 8 keeps full coverage at full opacity: 255
        // * 256 >> 8 is 255.
        const int opacity = RoundToInt(color.a * 256);
        for (int x = first.x; x < last.x; ++x) {
            const int alpha = coverage.values[y * coverage.size.x + x] * opacity >> 8;
            if (alpha == 0) continue;
            uint8_t* pixel = &image.pixels[((corner.y + y) * image.width + corner.x + x) * 4];
            // The source's own alpha is 255, so weighting all four channels alike keeps the pixel
            // premultiplied. Adding 127 rounds the division to the nearest value.
            for (int i = 0; i < 4; ++i) pixel[i] = (source[i] * alpha + pixel[i] * (255 - alpha) + 127) / 255;
        }
    }
}

}  // namespace

Image BakeSprite(const Sprite& sprite, glm::ivec2 size, World& world) {
    Image image = sprite.shot ? Photograph(*sprite.shot, size, world.Get<RenderSystem>())
                              : Image{size.x, size.y, Bytes(static_cast<size_t>(size.x) * size.y * 4), 4};
    Fonts& fonts = world.Get<UISystem>().GetFonts();
    const Vec2 scale = Vec2(size) / sprite.size;
    for (const Sprite::Shape& shape : sprite.shapes) {
        // The sprite's y runs down and the coverage's runs up, hence the negative scale and the
        // shift by the full height.
        const Outline outline = OutlineOf(shape, fonts).Placed({scale.x, -scale.y}, Vec2(0, size.y));
        const float body = shape.width / 2 * scale.y;
        // The wider outline goes first, so the body then covers its middle and leaves the rim.
        if (shape.outline > 0) {
            Cover(image, fonts.Rasterize(outline, body + shape.outline * scale.y), shape.outlineColor,
                  shape.outlineColor);
        }
        Cover(image, fonts.Rasterize(outline, body), shape.color, shape.gradient.value_or(shape.color));
    }
    return image;
}

}  // namespace ossmark
