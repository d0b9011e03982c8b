#pragma once

#include <map>
#include <tuple>

#include "engine/content/Asset.h"
#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/ui/Frame.h"
#include "engine/ui/paint/Fonts.h"

namespace ossmark {

class World;
struct Sprite;

/// A picture on a page of the atlas.
struct Patch {
    int page = 0;

    /// `min` is the picture's bottom left.
    Box texture;

    /// Of a glyph: where it lies from its origin, in font sizes.
    Box place;
};

/// Keeps glyphs and sprites as textures, each made once for every size in pixels at which it is shown.
class Atlas {
public:
    /// A place on page 0 that is plain white.
    static inline const Vec2 white{0.0005f};

    explicit Atlas(World& world);

    const Patch& Glyph(Typeface typeface, char32_t code, float pixels, float grow);
    const Patch& Picture(const Asset<Sprite>& sprite, glm::ivec2 pixels);
    void Bind(int page) const { pages[page].Bind(); }

    /// Starts afresh when it has grown large; only between frames.
    void Trim();

private:
    void Reset();
    Patch Add(const Image& image);
    int AddPage(glm::ivec2 size);

    World& world;
    std::vector<gl::Texture> pages;
    size_t texels = 0;

    /// Small pictures fill the rows of one page at a time.
    int sharedPage = 0;
    glm::ivec2 cursor{0};
    int rowHeight = 0;

    std::map<std::tuple<Typeface, char32_t, int, int>, Patch> glyphs;
    std::map<std::tuple<Asset<Sprite>, int, int>, Patch> pictures;
};

}  // namespace ossmark
