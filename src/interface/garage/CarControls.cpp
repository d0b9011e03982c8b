/*
 * Turns an object by horizontal swipes and passes requests for another car to the provider. The
 * swipe zone raises static events, so the rotator needs no reference to a zone, and it listens
 * only while enabled. A swipe's start must be reported before its moves, since each move is
 * measured from it.
 */
#include "interface/garage/CarControls.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect.h"
#include "vehicle/registry/CarProvider.h"

namespace ossmark {

Vec2 UICarSwapZone::LocalPoint(const Pointer& pointer) const {
    return FrameOf(GetObject()).ToLocal(pointer.position);
}

void GarageSwipeRotator::Describe(Type<GarageSwipeRotator>& type) {
    type.Field("rotationForce", &GarageSwipeRotator::rotationForce);
}

void GarageSwipeRotator::OnEnable() {
    ListenWhileEnabled(UICarSwapZone::OnSwapStart, &GarageSwipeRotator::OnSwapStart);
    ListenWhileEnabled(UICarSwapZone::OnSwap, &GarageSwipeRotator::OnSwap);
}

void GarageSwipeRotator::OnSwapStart(Vec2 point) {
    // Each move sets the rotation afresh from this saved one, so repeated drag events do not add
    // up.
    startRotation = GetObject().Rotation();
    startSwipe = point;
}

void GarageSwipeRotator::OnSwap(Vec2 point) {
    // With a force of -1, a point 30 units right of the start gives -30 degrees about the world's
    // up axis, whatever the object's own tilt.
    GetObject().SetRotation(AngleAxis(rotationForce * (point.x - startSwipe.x), worldUp) * startRotation);
}

void UISwitchNextCar::Describe(Type<UISwitchNextCar>& type) {
    type.Operation("NextCar", &UISwitchNextCar::NextCar).Operation("PrevCar", &UISwitchNextCar::PrevCar);
}

void UISwitchNextCar::NextCar() {
    carProvider->SwitchNextCar();
}

void UISwitchNextCar::PrevCar() {
    carProvider->SwitchPrevCar();
}

}  // namespace ossmark
