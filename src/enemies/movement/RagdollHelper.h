#pragma once

#include "engine/scene/ObjectPool.h"

namespace ossmark {

/// Swaps an enemy's animated model for its ragdoll and back, keeping the pose.
class RagdollHelper final : public Component, public IPoolable {
public:
    static void Describe(Type<RagdollHelper>& type);

    /// Does nothing for the dead.
    void ActivateRagdoll(bool active);
    void OnDie();

    void OnSpawn() override;
    void OnDespawn() override {}

    bool isDied = false;

private:
    using Bones = std::vector<Ref<SceneObject>>;

    void OnCreate() override;
    void CollectBones(SceneObject& from, Bones& bones) const;
    void CopyBones(const Bones& from, const Bones& to) const;

    Ref<SceneObject> withoutRagdoll;
    Ref<SceneObject> withRagdoll;
    LayerMask boneLayers;

    Bones withoutRagdollTransforms;
    Bones withRagdollTransforms;
};

}  // namespace ossmark
