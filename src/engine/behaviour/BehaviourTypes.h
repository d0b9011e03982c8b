/*
 * Declares the function that adds the behaviour types to a registry.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddBehaviourTypes(TypeRegistry& types);

}  // namespace ossmark
