/*
 * Moves a look's frame to the screen position at which the main camera sees the object.
 */
#include "engine/ui/WorldAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace ossmark {

void WorldAnchor::Restyle(Look& look) const {
    const Camera* camera = Camera::Main(*this);
    const Vec3 seen = camera ? camera->WorldToScreen(GetObject().DrawnPose().position) : Vec3(0);
    look.frame.origin = {seen.x, seen.y};
    // Without a camera `seen` is zero, so this hides the look then too.
    if (seen.z <= 0) look.tint.a = 0;
}

}  // namespace ossmark
