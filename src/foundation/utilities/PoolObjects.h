#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

/// A fixed number of copies of one template, as a field of a component.
class PoolObjects {
public:
    static void Describe(Type<PoolObjects>& type);

    void InstatniatePool(SceneObject& parent);
    void ReleasePool();

    /// An active copy; the oldest when all are out.
    SceneObject& GetPooled();
    [[nodiscard]] SceneObject& GetOldest() const;

    /// Ignores an object that is not out.
    void ReleasePooled(SceneObject& object);

    Ref<SceneObject> refPrefab;
    int poolSize = 8;

private:
    struct Slot {
        Ref<SceneObject> object;
        double activeTime = 0;
    };

    /// The first `activeCount` are out.
    std::vector<Slot> pool;
    int activeCount = 0;
};

}  // namespace ossmark
