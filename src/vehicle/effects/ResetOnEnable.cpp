/*
 * Local poses are recorded once at creation and put back at each enable, while the scale stays as
 * it is at that moment.
 */
#include "vehicle/effects/ResetOnEnable.h"

#include "engine/scene/SceneObject.h"

namespace ossmark {

namespace {

void Restore(SceneObject& object, const Pose& pose) {
    object.SetLocalPose({pose.position, pose.rotation, object.LocalScale()});
}

}  // namespace

void ResetOnEnable::OnCreate() {
    pose = GetObject().LocalPose();
    for (const auto& child : GetObject().Children()) childPoses.push_back(child->LocalPose());
}

void ResetOnEnable::OnEnable() {
    Restore(GetObject(), pose);
    const auto children = GetObject().Children();
    // Children are matched by index, and those beyond the recorded count are left alone.
    for (size_t i = 0; i < std::min(children.size(), childPoses.size()); ++i) Restore(*children[i], childPoses[i]);
}

}  // namespace ossmark
