/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddAnimationTypes(TypeRegistry& types);

}  // namespace ossmark
