/*
 * Declares the one call that registers the meta features' types.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddMetaTypes(TypeRegistry& types);

}  // namespace ossmark
