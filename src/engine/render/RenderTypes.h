/*
 * Declares the call that makes the render types known to a registry.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddRenderTypes(TypeRegistry& types);

}  // namespace ossmark
