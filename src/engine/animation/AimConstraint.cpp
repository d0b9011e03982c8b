/*
 * Aims in the late step, after an Animator has posed its bones in OnFrame; without a source the
 * rotation stays.
 */
#include "engine/animation/AimConstraint.h"

#include "engine/content/Type.h"

namespace ossmark {

void AimConstraint::Describe(Type<AimConstraint>& type) {
    type.Field("source", &AimConstraint::source).Field("upVector", &AimConstraint::upVector);
}

void AimConstraint::OnLateFrame(float) {
    if (source) GetObject().LookAt(source->Position(), upVector);
}

}  // namespace ossmark
