#include "foundation/FoundationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/save/SaveManager.h"
#include "foundation/utilities/ParticleEndCallback.h"

namespace ossmark {

void AddFoundationTypes(TypeRegistry& types) {
    types.Add<SaveManager, ParticleEndCallback>();
}

}  // namespace ossmark
