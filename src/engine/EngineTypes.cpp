/*
 * Registers InputActions and ObjectPool with the type registry and ties the extension .input to
 * InputAsset.
 */
#include "engine/EngineTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/input/InputActions.h"
#include "engine/scene/ObjectPool.h"

namespace ossmark {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<InputActions, ObjectPool>();
    types.AddAsset<InputAsset>(".input");
}

}  // namespace ossmark
