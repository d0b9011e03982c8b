/*
 * Declares the call that adds the engine's types to a registry.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddEngineTypes(TypeRegistry& types);

}  // namespace ossmark
