/*
 * Registers the mission controller and the level components by type; goals and lose conditions are
 * added by Conditions itself.
 */
#include "objectives/ObjectiveTypes.h"

#include "engine/content/TypeRegistry.h"
#include "objectives/CheckPoint.h"
#include "objectives/Conditions.h"
#include "objectives/LevelScripts.h"

namespace ossmark {

void AddObjectiveTypes(TypeRegistry& types) {
    types.Add<Conditions, CheckPoint, EndGameVFX, Timeout, MassRigidBodyController>();
}

}  // namespace ossmark
