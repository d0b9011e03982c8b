/*
 * Places a pointer on the edge of its parent, in the direction of a world point, and hides it
 * while that point is in view. Update runs each frame, and also at once when the point is set.
 */
#include "interface/hud/UIControlPointPointer.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIImage.h"

namespace ossmark {

void UIControlPointPointer::Describe(Type<UIControlPointPointer>& type) {
    type.Field("visual", &UIControlPointPointer::visual)
        .Field("pointer", &UIControlPointPointer::pointer)
        .Field("icon", &UIControlPointPointer::icon);
}

void UIControlPointPointer::SetPoint(const Vec3& point) {
    target = point;
    Update();
}

void UIControlPointPointer::SetIcon(Asset<Sprite> sprite) {
    icon->sprite = std::move(sprite);
}

void UIControlPointPointer::Update() {
    const Camera* camera = Camera::Main(*this);
    if (!camera) return;
    const Vec3 seen = camera->WorldToViewport(target);
    const bool onScreen = seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0;
    visual->SetActive(!onScreen);
    if (onScreen) return;

    // Across the camera's view, which also holds for a target behind it.
    const Vec2 direction = Normalized(Vec2(camera->GetView().pose.InverseTransformPoint(target)));
    // For each axis, how far the direction can run before it meets that side. In a parent of 800
    // by 600, (0.6, 0.8) gives 667 and 375; the smaller one wins, at (225, 300) on the top edge.
    // The floor avoids a division by zero.
    const Vec2 reach = FrameOf(*GetObject().Parent()).box.Size() / 2.0f / glm::max(glm::abs(direction), 1e-4f);
    GetObject().Require<Rect>().position = direction * std::min(reach.x, reach.y);
    pointer->angle = std::atan2(direction.y, direction.x) * radiansToDegrees;
}

}  // namespace ossmark
