/*
 * Reads glyph outlines and spacing from font files and turns outlines into coverage. Each font is
 * opened by two libraries over the same bytes: FreeType gives the outlines and the units per em,
 * stb_truetype the advances and kerning. Glyph outlines leave here in font sizes; the caller
 * scales them to pixels before Rasterize, which fills the shape, strokes its edge if it is to
 * grow, and adds the two. FreeType takes positions as whole 64ths of a pixel, so points are
 * converted just before drawing.
 */
#include "engine/ui/paint/Fonts.h"

#include <ft2build.h>
#include <stb_truetype.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <bit>

#include "base/Files.h"

namespace ossmark {
namespace {

// Indexed by Typeface, so the order must follow that enum.
constexpr std::array fontFiles{
    "opentype/league-spartan/LeagueSpartan-Medium.otf", "opentype/league-spartan/LeagueSpartan-SemiBold.otf",
    "opentype/league-spartan/LeagueSpartan-Bold.otf", "opentype/league-spartan/LeagueSpartan-Black.otf",
    "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"};
constexpr uint64_t maxFontFileSize = 16 << 20;
constexpr float subpixels = 64;

/// The storage behind an FT_Outline.
struct FixedOutline {
    // The view points into the vectors, so it must not outlive them or be used after they are
    // resized.
    FT_Outline View() {
        return {static_cast<short>(contourEnds.size()), static_cast<short>(points.size()), points.data(), tags.data(),
                contourEnds.data()};
    }

    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> contourEnds;
};

FixedOutline Stroke(FT_Library library, FixedOutline& source, bool open, float radius) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, std::lround(radius * subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Outline from = source.View();
    FT_Stroker_ParseOutline(stroker, &from, open);
    FT_UInt points = 0, contours = 0;
    FT_Stroker_GetCounts(stroker, &points, &contours);
    FixedOutline stroke{std::vector<FT_Vector>(points), std::vector<char>(points), std::vector<short>(contours)};
    FT_Outline to = stroke.View();
    // FT_Stroker_Export appends after the counts it finds, so they start at 0 although the storage
    // already has its full size.
    to.n_points = to.n_contours = 0;
    FT_Stroker_Export(stroker, &to);
    FT_Stroker_Done(stroker);
    return stroke;
}

void Cover(FT_Library library, FixedOutline& shape, Coverage& coverage) {
    Bytes values(coverage.values.size());
    FT_Bitmap bitmap{static_cast<unsigned>(coverage.size.y),
                     static_cast<unsigned>(coverage.size.x),
                     coverage.size.x,
                     values.data(),
                     256,
                     FT_PIXEL_MODE_GRAY};
    FT_Outline view = shape.View();
    FT_Outline_Get_Bitmap(library, &view, &bitmap);
    // Fill and stroke overlap along the edge, so the sum is held at 255: 200 and 100 give 255
    // instead of wrapping round.
    for (size_t i = 0; i < values.size(); ++i) coverage.values[i] = std::min(255, coverage.values[i] + values[i]);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading ones of the first byte give the length. For the bytes C3 A9 that is 2: C3 leaves
    // 3, and 3 * 64 + 41 is 233, which is é. ASCII has none and is raised to 1; a stray
    // continuation byte is taken as a single character, and a sequence cut short ends with the
    // text.
    const size_t length = std::min<size_t>(std::clamp(std::countl_one(lead), 1, 4), text.size());
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
    text.remove_prefix(length);
    return code;
}

struct Fonts::Face {
    Bytes file;
    FT_Face outlines = nullptr;

    /// FreeType does not read the table in which these fonts keep their kerning.
    stbtt_fontinfo metrics;
};

Fonts::Fonts() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot be started");
}

Fonts::~Fonts() {
    // Frees the faces opened from the library as well. This runs before `faces` is destroyed, so
    // the file bytes they read are still there.
    FT_Done_FreeType(library);
}

Fonts::Face& Fonts::Open(Typeface typeface) {
    std::unique_ptr<Face>& known = faces[static_cast<size_t>(typeface)];
    if (known) return *known;
    const Path path = Path("/usr/share/fonts") / fontFiles[static_cast<size_t>(typeface)];
    // Both libraries keep reading from these bytes instead of copying them, so they live in the
    // Face beside their users.
    auto face = std::make_unique<Face>(ReadFile(path, maxFontFileSize));
    if (FT_New_Memory_Face(library, face->file.data(), std::ssize(face->file), 0, &face->outlines) != 0 ||
        !stbtt_InitFont(&face->metrics, face->file.data(), 0)) {
        throw std::runtime_error(path.string() + " is not a font");
    }
    // Stored only once both libraries have accepted the file; after a failure the entry stays null
    // and the next use tries again.
    return *(known = std::move(face));
}

float Fonts::Advance(Typeface typeface, char32_t code) {
    const Face& face = Open(typeface);
    int advance = 0;
    stbtt_GetCodepointHMetrics(&face.metrics, static_cast<int>(code), &advance, nullptr);
    // From font units to font sizes: 500 units in a font of 1000 to the em are 0.5.
    return static_cast<float>(advance) / face.outlines->units_per_EM;
}

float Fonts::Kerning(Typeface typeface, char32_t left, char32_t right) {
    const Face& face = Open(typeface);
    const int units = stbtt_GetCodepointKernAdvance(&face.metrics, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(units) / face.outlines->units_per_EM;
}

Outline Fonts::GlyphOutline(Typeface typeface, char32_t code) {
    const FT_Face face = Open(typeface).outlines;
    // Unscaled points are in font units. A failed load gives an empty outline, for which Rasterize
    // returns empty coverage.
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Outline& glyph = face->glyph->outline;
    Outline outline{{}, {glyph.tags, glyph.tags + glyph.n_points}, {glyph.contours, glyph.contours + glyph.n_contours}};
    for (const FT_Vector& point : std::span(glyph.points, glyph.n_points)) {
        outline.points.push_back(Vec2(point.x, point.y) / static_cast<float>(face->units_per_EM));
    }
    return outline;
}

Coverage Fonts::Rasterize(const Outline& outline, float grow) {
    if (outline.points.empty()) return {};
    Vec2 least = outline.points[0], most = least;
    // Control points off the curve count too. The curve stays within their hull, so the box may be
    // too large but never too small.
    for (const Vec2& point : outline.points) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    // Leaves a spare pixel on each side: points from 0.3 to 9.2 without growth start at -1 and
    // take 12 pixels.
    Coverage coverage{glm::floor(least - grow) - 1.0f};
    coverage.size = glm::ivec2(glm::ceil(most + grow)) + 1 - coverage.bottomLeft;
    coverage.values.resize(static_cast<size_t>(coverage.size.x) * coverage.size.y);

    FixedOutline shape{{}, outline.tags, outline.contourEnds};
    for (const Vec2& point : outline.points) {
        // The bitmap's bottom left is the origin for FreeType, so the shape is moved there.
        const Vec2 fixed = (point - Vec2(coverage.bottomLeft)) * subpixels;
        shape.points.push_back({std::lround(fixed.x), std::lround(fixed.y)});
    }
    if (!outline.open) Cover(library, shape, coverage);
    // The stroke reaches `grow` to both sides of the edge; its inner half falls on the fill.
    if (grow > 0) {
        FixedOutline stroke = Stroke(library, shape, outline.open, grow);
        Cover(library, stroke, coverage);
    }
    return coverage;
}

}  // namespace ossmark
