#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

/// Makes the solid boxes of its object's model real: each becomes a child with a BoxCollider, on this object's layer.
class ModelColliders final : public Component {
private:
    void OnCreate() override;
};

}  // namespace ossmark
