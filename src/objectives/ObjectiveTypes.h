/*
 * Gives start-up code one call that registers the objectives' component types.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddObjectiveTypes(TypeRegistry& types);

}  // namespace ossmark
