/*
 * Registers AimConstraint and Animator with the type registry and ties the extension .animator to
 * AnimatorController.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/TypeRegistry.h"

namespace ossmark {

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<AimConstraint, Animator>();
    types.AddAsset<AnimatorController>(".animator");
}

}  // namespace ossmark
