/*
 * Computes the four-channel detail texture of land on the processor, from seeded random lattices.
 * Smooth blends lattice values into soft noise, and Cell makes irregular plates of them. MakeGrain
 * mixes these at several scales into one value around 0 for each channel. The result repeats
 * without a seam because the lattices wrap and the other patterns fit a whole number of times.
 */
#include "engine/render/gpu/Grain.h"

#include <vector>

#include "engine/math/Random.h"

namespace ossmark {
namespace {

constexpr int size = 512;

/// Random values on a square lattice that wraps round the texture.
class Lattice {
public:
    Lattice(int cells, Random& random) : cells(cells), values(static_cast<size_t>(cells * cells)) {
        for (float& value : values) value = random.Value();
    }

    // The mask wraps both ways: with 8 cells, 8 becomes 0 and -1 becomes 7. This works only for a
    // power of two.
    [[nodiscard]] float At(int x, int y) const { return values[(y & (cells - 1)) * cells + (x & (cells - 1))]; }

    /// From -0.5 to 0.5.
    [[nodiscard]] float Smooth(float u, float v) const {
        const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
        // The cast rounds towards zero, which finds the lattice point below only while u and v are
        // not negative.
        const int left = static_cast<int>(x), top = static_cast<int>(y);
        const float across = Ease(x - static_cast<float>(left)), down = Ease(y - static_cast<float>(top));
        const float upper = Mix(At(left, top), At(left + 1, top), across);
        return Mix(upper, Mix(At(left, top + 1), At(left + 1, top + 1), across), down) - 0.5f;
    }

    /// The distance to the border of the nearest of the cells that grow from its points, and that cell's own value.
    [[nodiscard]] Vec2 Cell(float u, float v) const {
        const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
        // Distances are squared here. Either offset stays within 2, so 9 is more than any sum of
        // squares and means none yet.
        float nearest = 9, second = 9, value = 0;
        for (int row = static_cast<int>(y) - 1; row <= static_cast<int>(y) + 1; ++row) {
            for (int column = static_cast<int>(x) - 1; column <= static_cast<int>(x) + 1; ++column) {
                const float dx = static_cast<float>(column) + At(column, row) - x;
                const float dy = static_cast<float>(row) + At(row + 5, column + 3) - y;
                const float squared = dx * dx + dy * dy;
                // Must precede the change of nearest: if that is 1, a squared of 0.5 moves the 1
                // into second.
                second = std::min(second, std::max(nearest, squared));
                if (squared < nearest) value = At(column + 7, row + 9);
                nearest = std::min(nearest, squared);
            }
        }
        // Zero where two points are equally far, and growing towards the inside of a cell.
        return {std::sqrt(second) - std::sqrt(nearest), value - 0.5f};
    }

private:
    static float Mix(float from, float to, float t) { return from + (to - from) * t; }
    static float Ease(float t) { return t * t * (3 - 2 * t); }

    int cells;  ///< A power of two.
    std::vector<float> values;
};

}  // namespace

gl::Texture MakeGrain() {
    Random random(7);
    // The lattices draw from one generator in this order, so a new order or size changes the
    // texture.
    const Lattice broad(8, random), plates(16, random), medium(32, random), fine(128, random), specks(size, random);
    std::vector<uint8_t> pixels;
    pixels.reserve(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
            const float drift = broad.Smooth(u, v), lumps = medium.Smooth(u, v), grit = fine.Smooth(u, v);

            const float blotch = std::clamp((drift + lumps * 0.7f + grit * 0.35f) * 14, -1.f, 1.f);
            const float gravel = 0.018f * blotch + 0.035f * grit + 0.04f * (specks.At(x, y) - 0.5f);

            // 26 and 9 are whole numbers, so opposite edges differ by whole waves and the ripples
            // meet.
            const float wave = Repeat(v * 26 + u * 9 + drift * 2.6f + lumps * 0.5f, 1);
            // Rises over 0.8 of the wave and falls over 0.2, which makes one side steep. Swapping
            // u and v gets a second pattern from the same lattice, to fade the ripples in places.
            const float ripples =
                (std::min(wave / 0.8f, (1 - wave) / 0.2f) - 0.5f) * 0.14f * Clamp01(0.5f + 2 * broad.Smooth(v, u));

            // The 0.01 keeps both inputs positive, as Cell needs: a lumps of -0.5 takes away only
            // 0.006.
            const Vec2 cell = plates.Cell(u + 0.01f + lumps * 0.012f, v + 0.01f + grit * 0.004f);
            const float cracks =
                0.05f * cell.y - 0.24f * InverseLerp(0.075f, 0.02f, cell.x) * Clamp01(0.75f + 1.6f * drift);

            constexpr int slab = size / 8;
            // A slab is 64 pixels wide, so pixel 64 is a dark joint and 65 a light edge. The 8 by
            // 8 slabs match the cells of broad, one shade for each.
            const int joint = std::min(x % slab, y % slab);
            const float paving =
                joint == 0 ? -0.3f : (joint == 1 ? 0.06f : 0) + 0.11f * (broad.At(x / slab, y / slab) - 0.5f);

            for (const float value : {gravel, ripples, cracks, paving}) {
                pixels.push_back(static_cast<uint8_t>(Clamp01(value + 0.5f) * 255));
            }
        }
    }
    gl::Texture texture(size, size, GL_RGBA8);
    texture.Write(0, 0, size, size, GL_RGBA, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

}  // namespace ossmark
