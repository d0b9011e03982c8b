/*
 * Declares the one call that adds the interface's types to a registry.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddUITypes(TypeRegistry& types);

}  // namespace ossmark
