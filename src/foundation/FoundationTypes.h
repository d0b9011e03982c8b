/*
 * Declares the call that registers the foundation's types.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddFoundationTypes(TypeRegistry& types);

}  // namespace ossmark
