#pragma once

#include <string_view>

namespace ossmark {

/// The type's name with its namespaces. The type may be incomplete.
template <class T>
constexpr std::string_view QualifiedTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t first = signature.find("T = ") + 4;
    return signature.substr(first, signature.find_first_of(";]", first) - first);
}

/// The type's name as content files and messages write it: "Heat" for ossmark::Heat.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view name = QualifiedTypeName<T>();
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace ossmark
