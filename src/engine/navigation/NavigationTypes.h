/*
 * Declares the registration of the navigation components, without including their headers.
 */
#pragma once

namespace ossmark {

class TypeRegistry;

void AddNavigationTypes(TypeRegistry& types);

}  // namespace ossmark
