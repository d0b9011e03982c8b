#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ossmark {

/// Puts its object and that object's children back where they stood at first.
class ResetOnEnable final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    Pose pose;
    std::vector<Pose> childPoses;
};

}  // namespace ossmark
