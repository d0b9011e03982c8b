#pragma once

#include "engine/scene/SceneObject.h"

namespace ossmark {

/// The box round its object in which a scene's static colliders are baked into walkable ground. One to a scene.
class NavMeshSurface final : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type);

    Vec3 size{100, 12, 100};

    /// "Environment" when empty.
    LayerMask layers;

    /// Metres. Smaller cells follow the colliders more closely and take longer to bake.
    float cellSize = 0.4f;
    float agentRadius = 0.7f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;

    /// Degrees.
    float maxSlope = 35;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
};

}  // namespace ossmark
