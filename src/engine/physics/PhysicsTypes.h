/*
 * Declares the call that registers the physics component types.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddPhysicsTypes(TypeRegistry& types);

}  // namespace ossmark
