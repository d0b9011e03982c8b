#pragma once

namespace ossmark {

class TypeRegistry;

void AddCombatTypes(TypeRegistry& types);

}  // namespace ossmark
