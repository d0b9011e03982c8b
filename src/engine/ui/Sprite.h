#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

namespace ossmark {

class Node;
class Reader;
struct Model;

/// A picture made of shapes, or of a model, that is drawn afresh for the size at which it is shown.
/// docs/interface.md says how one is written.
struct Sprite {
    /// Coordinates run from the sprite's top left.
    struct Shape {
        /// Where the glyphs are centred, if there are any.
        std::vector<Vec2> points;

        /// Above 0, the points are an open line.
        float width = 0;

        char32_t icon = 0;
        std::string text;
        float glyphSize = 0;

        Color color;
        std::optional<Color> gradient;
        float outline = 0;
        Color outlineColor{0, 0, 0, 1};
    };

    /// How a model is looked at.
    struct Shot {
        Asset<Model> model;
        float yaw = 145;
        float pitch = 22;
        float fieldOfView = 22;

        /// 1 fits the model into the picture.
        float zoom = 1;
        Vec3 offset{0};

        /// Above 0, the picture is framed on this many metres along x around `offset`, in place of the model.
        float span = 0;
    };

    void Read(const Node& node, Reader& reader);

    Vec2 size{100};
    std::vector<Shape> shapes;
    std::optional<Shot> shot;
};

/// A glyph of the icon font; in content its name, such as "settings".
struct Icon {
    static std::optional<Icon> Named(std::string_view name);
    void Read(const Node& node, Reader& reader);
    explicit operator bool() const { return code != 0; }

    char32_t code = 0;
};

}  // namespace ossmark
