/*
 * Declares the call that registers only the audio components.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddCueTypes(TypeRegistry& types);

}  // namespace ossmark
