/*
 * Declares the one call that registers the enemy types.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddEnemyTypes(TypeRegistry& types);

}  // namespace ossmark
