#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/View.h"

namespace ossmark {

/// A corner of an unlit, see-through triangle.
struct EffectVertex {
    Vec3 position{0};
    Color color;
    Vec2 falloff{0};  ///< The colour fades out as the length of this goes from 0 to 1.
};

/// A cross-section of a ribbon.
struct RibbonPoint {
    Vec3 left{0};
    Vec3 right{0};
    Color color;
};

/// All that one frame draws. The models must live until it is drawn.
class DrawList {
public:
    struct Mesh {
        const Model* model;
        Mat4 matrix;
        Color color;
        Blend blend = Blend::Opaque;
        float glow = 0;
        bool shadows = false;
        Color overlay{0, 0, 0, 0};
        float rim = 0;
        float arc = 180;
        float glitch = 0;
        float scanLines = 0;
        float scanOffset = 0;
    };

    struct Light {
        Vec3 position;
        float range;
        Color color;
        float intensity;

        /// A flash brightens the picture round it, at a fraction of the cost of a lamp, which lights every surface.
        bool flash = false;
    };

    /// Meshes of one model and blend are drawn in one call.
    void Add(const Mesh& mesh) { meshes.push_back(mesh); }
    void Add(const Light& light) { lights.push_back(light); }

    /// A band through the points; a soft one fades towards its sides. Ribbons and sprites are drawn in the order given.
    void AddRibbon(std::span<const RibbonPoint> points, Blend blend, bool soft = false);

    /// A round, soft spot that faces the camera: a glow, a flash, a wisp.
    void AddSprite(const Vec3& center, float radius, const Color& color, Blend blend);

    /// Empties the list for a camera in this pose.
    void Reset(const Pose& cameraPose);

    Pose camera;
    Atmosphere atmosphere;
    std::vector<Mesh> meshes;
    std::vector<Light> lights;
    std::vector<EffectVertex> effectTriangles;  ///< With premultiplied colours.
};

}  // namespace ossmark
