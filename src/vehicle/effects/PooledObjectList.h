#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ossmark {

/// A list of objects that content fills for others to read.
class PooledObjectList final : public Component {
public:
    static void Describe(Type<PooledObjectList>& type);

    std::vector<Ref<SceneObject>> objects;
};

}  // namespace ossmark
