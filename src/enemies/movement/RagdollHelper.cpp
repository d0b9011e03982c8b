/*
 * Keeps two copies of an enemy's skeleton, one animated and one ragdoll, and shows one at a time.
 * Each switch copies the bones' pose from the copy being hidden to the one being shown. Bones are
 * paired by their index in the lists gathered in OnCreate, so both hierarchies need the same bones
 * in the same order.
 */
#include "enemies/movement/RagdollHelper.h"

#include "base/Log.h"
#include "enemies/movement/EnemyAnimationController.h"
#include "engine/content/Type.h"

namespace ossmark {

void RagdollHelper::Describe(Type<RagdollHelper>& type) {
    type.Field("withoutRagdoll", &RagdollHelper::withoutRagdoll)
        .Field("withRagdoll", &RagdollHelper::withRagdoll)
        .Field("boneLayers", &RagdollHelper::boneLayers);
}

void RagdollHelper::OnCreate() {
    CollectBones(*withoutRagdoll, withoutRagdollTransforms);
    CollectBones(*withRagdoll, withRagdollTransforms);
}

void RagdollHelper::CollectBones(SceneObject& from, Bones& bones) const {
    // A parent is listed before its children, and an object outside boneLayers is skipped while
    // its children are still searched.
    if (boneLayers.Contains(from.layer)) bones.emplace_back(&from);
    for (const auto& child : from.Children()) CollectBones(*child, bones);
}

void RagdollHelper::ActivateRagdoll(bool active) {
    if (isDied) return;
    // A ragdoll that is flying already keeps its pose.
    const bool switching = withRagdoll->IsActiveSelf() != active;
    withoutRagdoll->SetActive(!active);
    withRagdoll->SetActive(active);
    if (!switching) return;
    if (active) return CopyBones(withoutRagdollTransforms, withRagdollTransforms);
    CopyBones(withRagdollTransforms, withoutRagdollTransforms);
    if (auto* animation = GetObject().GetComponent<EnemyAnimationController>()) animation->ResendIsMove();
}

void RagdollHelper::CopyBones(const Bones& from, const Bones& to) const {
    if (from.size() == to.size()) {
        for (size_t i = 0; i < from.size(); ++i) {
            // Position and rotation are copied, but the target keeps its own scale.
            to[i]->SetLocalPose({from[i]->LocalPosition(), from[i]->LocalRotation(), to[i]->LocalScale()});
        }
        return;
    }
    // With unequal counts no bone is copied; the differing names are logged to show where the
    // hierarchies part.
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
        if (from[i]->name != to[i]->name)
            LogInfo("Different names for index {0}: {1} vs {2}", i, from[i]->name, to[i]->name);
    }
    LogError("Incorrect amount of transforms for {}", GetObject().name);
}

void RagdollHelper::OnDie() {
    // Must precede the flag, since ActivateRagdoll returns at once for the dead.
    ActivateRagdoll(true);
    isDied = true;
}

void RagdollHelper::OnSpawn() {
    isDied = false;
    // Set directly, so a respawned enemy does not take over the pose in which its ragdoll lay.
    withRagdoll->SetActive(false);
    withoutRagdoll->SetActive(true);
}

}  // namespace ossmark
