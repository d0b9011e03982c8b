/*
 * Declares the call that registers the spawning and wave components.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddSpawningTypes(TypeRegistry& types);

}  // namespace ossmark
