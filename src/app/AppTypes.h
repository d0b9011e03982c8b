#pragma once

namespace ossmark {

class TypeRegistry;

/// Every type that the game's content can name.
void AddAppTypes(TypeRegistry& types);

}  // namespace ossmark
