/*
 * Sizes three ground indicators to the ranges, widths and angles they are given. Each setter
 * stores its value and runs Update, which turns metres into a scale by dividing by the model's own
 * size. Update dereferences helperPlane, so that reference must be set before a setter is called.
 */
#include "vehicle/weapons/AimHelpers.h"

#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

namespace ossmark {
namespace {

// The plane lies flat, so the second component goes to z, and the height scale in y stays as it
// was.
void Resize(SceneObject& plane, const Vec2& scale) {
    plane.SetLocalScale({scale.x, plane.LocalScale().y, scale.y});
}

}  // namespace

void AimHelperDirectional::Describe(Type<AimHelperDirectional>& type) {
    type.Field("range", &AimHelperDirectional::range)
        .Field("width", &AimHelperDirectional::width)
        .Field("helperPlane", &AimHelperDirectional::helperPlane)
        .Field("planeExtents", &AimHelperDirectional::planeExtents);
}

void AimHelperDirectional::SetRange(float metres) {
    range = metres;
    Update();
}

void AimHelperDirectional::SetWidth(float metres) {
    width = metres;
    Update();
}

void AimHelperDirectional::Update() {
    Resize(*helperPlane, Vec2(width, range) / planeExtents.x);
    const Vec3 position = helperPlane->LocalPosition();
    // Moving the centre forwards by half the range makes the strip start at its object: a range of
    // 10 puts it at z = 5, covering 0 to 10.
    helperPlane->SetLocalPosition({position.x, position.y, range / 2});
}

void AimHelperRadius::Describe(Type<AimHelperRadius>& type) {
    type.Field("radius", &AimHelperRadius::radius)
        .Field("helperPlane", &AimHelperRadius::helperPlane)
        .Field("planeExtents", &AimHelperRadius::planeExtents);
}

void AimHelperRadius::SetRadius(float metres) {
    radius = metres;
    Update();
}

void AimHelperRadius::Update() {
    // The model spans the whole circle, hence the diameter: radius 10 over an extent of 10 gives
    // scale 2.
    Resize(*helperPlane, 2 * radius / planeExtents);
}

void AimHelperSpread::Describe(Type<AimHelperSpread>& type) {
    type.Field("range", &AimHelperSpread::range)
        .Field("angleSpread", &AimHelperSpread::angleSpread)
        .Field("helperPlane", &AimHelperSpread::helperPlane)
        .Field("planeExtents", &AimHelperSpread::planeExtents);
}

void AimHelperSpread::SetRange(float metres) {
    range = metres;
    Update();
}

void AimHelperSpread::SetAngleSpread(float degrees) {
    angleSpread = degrees;
    Update();
}

void AimHelperSpread::Update() {
    Resize(helperPlane->GetObject(), 2 * range / planeExtents);
    // The material takes half the spread: 30 degrees becomes 15.
    helperPlane->material.arc = angleSpread / 2;
}

}  // namespace ossmark
