/*
 * Declares the registration hook; a forward declaration suffices for its reference parameter.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddEffectTypes(TypeRegistry& types);

}  // namespace ossmark
