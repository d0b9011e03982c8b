/*
 * Registers the agent and surface components in one call, so callers need neither of their
 * headers.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace ossmark {

void AddNavigationTypes(TypeRegistry& types) {
    types.Add<NavMeshAgent, NavMeshSurface>();
}

}  // namespace ossmark
