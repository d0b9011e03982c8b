/*
 * Declares the call that registers the audio types with a TypeRegistry.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddAudioTypes(TypeRegistry& types);

}  // namespace ossmark
