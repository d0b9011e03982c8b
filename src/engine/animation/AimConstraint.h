#pragma once

#include "engine/scene/SceneObject.h"

namespace ossmark {

/// Keeps its object's forward axis pointing at another object.
class AimConstraint final : public Component {
public:
    static void Describe(Type<AimConstraint>& type);

    Ref<SceneObject> source;
    Vec3 upVector{0, 1, 0};

private:
    void OnLateFrame(float seconds) override;
};

}  // namespace ossmark
