/*
 * Declares the registration function; the forward declaration spares callers the registry's
 * header.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddInterfaceTypes(TypeRegistry& types);

}  // namespace ossmark
