/*
 * Turns glyphs and sprites into patches of texture pages, each made on first request and found in
 * a map afterwards. Small pictures are packed in rows on a shared page, and a larger one gets a
 * page of its own. Reset drops maps and pages together, since patches hold page indices, and so
 * ends the life of the references that Glyph and Picture return. Until then they stay valid, as a
 * std::map does not move its entries.
 */
#include "engine/ui/paint/Atlas.h"

#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/paint/SpriteBaker.h"

namespace ossmark {
namespace {

constexpr int pageSide = 2048;
// Counts the border too, so a picture of up to 498 pixels a side is shared.
constexpr int largestShared = 500;
// As much as 12 shared pages of 2048 by 2048 texels hold.
constexpr size_t mostTexels = 48 << 20;
constexpr float sizeSteps = 4;  // To a pixel.

/// With its edge repeated once all round, so that filtering never reads a neighbour.
Bytes Padded(const Image& image) {
    Bytes padded;
    padded.reserve(static_cast<size_t>(image.width + 2) * (image.height + 2) * 4);
    const int stride = image.width * 4;
    // Rows -1 and `height` are clamped to the first and last row. A picture of 2 by 2 becomes 4 by
    // 4 texels, 64 bytes.
    for (int y = -1; y <= image.height; ++y) {
        const uint8_t* row = &image.pixels[std::clamp(y, 0, image.height - 1) * stride];
        padded.insert(padded.end(), row, row + 4);
        padded.insert(padded.end(), row, row + stride);
        padded.insert(padded.end(), row + stride - 4, row + stride);
    }
    return padded;
}

}  // namespace

Atlas::Atlas(World& world) : world(world) {
    Reset();
}

void Atlas::Trim() {
    if (texels > mostTexels) Reset();
}

void Atlas::Reset() {
    glyphs.clear();
    pictures.clear();
    pages.clear();
    texels = 0;
    cursor = {0, 0};
    rowHeight = 0;
    sharedPage = AddPage(glm::ivec2(pageSide));
    // The first picture on page 0, so its white covers texels 0 to 3 both ways. Atlas::white lies
    // at about 0.0005 * 2048 = 1.02, inside it.
    Add({2, 2, Bytes(16, 255), 4});
}

const Patch& Atlas::Glyph(Typeface typeface, char32_t code, float pixels, float grow) {
    // Rounding to quarter pixels lets near sizes share an entry: 15.1 gives 60, which is drawn at
    // 15 pixels.
    const int size = std::max(RoundToInt(pixels * sizeSteps), 1), growth = RoundToInt(grow * sizeSteps);
    const auto [entry, isNew] = glyphs.try_emplace({typeface, code, size, growth});
    if (!isNew) return entry->second;

    Fonts& fonts = world.Get<UISystem>().GetFonts();
    const float scale = static_cast<float>(size) / sizeSteps;
    const Coverage coverage = fonts.Rasterize(fonts.GlyphOutline(typeface, code).Placed(Vec2(scale), Vec2(0)),
                                              static_cast<float>(growth) / sizeSteps);
    // A glyph without a shape, such as a space, keeps its default patch in the map and is not
    // rasterised again.
    if (coverage.values.empty()) return entry->second;
    Image image{coverage.size.x, coverage.size.y, Bytes(coverage.values.size() * 4), 4};
    // Coverage goes into all four channels, which makes white with premultiplied alpha, as
    // Painter's blending expects.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = coverage.values[i / 4];
    entry->second = Add(image);
    entry->second.place = {Vec2(coverage.bottomLeft) / scale, Vec2(coverage.bottomLeft + coverage.size) / scale};
    return entry->second;
}

const Patch& Atlas::Picture(const Asset<Sprite>& sprite, glm::ivec2 pixels) {
    const auto [entry, isNew] = pictures.try_emplace({sprite, pixels.x, pixels.y});
    if (isNew) entry->second = Add(BakeSprite(*sprite, pixels, world));
    return entry->second;
}

Patch Atlas::Add(const Image& image) {
    const glm::ivec2 size(image.width + 2, image.height + 2);
    glm::ivec2 corner(0), pageSize(pageSide);
    int page = 0;
    if (std::max(size.x, size.y) > largestShared) {
        page = AddPage(pageSize = size);
    } else {
        // A full row ends here: the cursor drops by the height of its tallest picture, and the new
        // row starts at height 0.
        if (cursor.x + size.x > pageSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
        if (cursor.y + size.y > pageSide) {
            sharedPage = AddPage(pageSize);
            cursor = {0, 0};
            rowHeight = 0;
        }
        page = sharedPage;
        corner = cursor;
        cursor.x += size.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    pages[page].Write(corner.x, corner.y, size.x, size.y, GL_RGBA, Padded(image).data());
    // Leaves out the border. Row 0 of the page holds a picture's top, so the bottom left takes the
    // larger y.
    const Vec2 first = corner + 1, last = corner + size - 1;
    return {page, {Vec2(first.x, last.y) / Vec2(pageSize), Vec2(last.x, first.y) / Vec2(pageSize)}};
}

int Atlas::AddPage(glm::ivec2 size) {
    texels += static_cast<size_t>(size.x) * size.y;
    pages.emplace_back(size.x, size.y, GL_RGBA8);
    return static_cast<int>(pages.size()) - 1;
}

}  // namespace ossmark
