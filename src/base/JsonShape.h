#pragma once

#include <string_view>

namespace ossmark {

/// What a JSON text from outside may hold. A parser that nests by recursion, and finds each member of an object by a
/// search, then costs no more than the text's size times the widest object.
struct JsonBounds {
    /// Objects and arrays nested, the outermost counted.
    int maxDepth;
    /// Members of any one object.
    int maxMembers;
};

/// Throws std::runtime_error where the text goes beyond a bound. It reads only brackets, colons and strings, and
/// leaves all else to the parser: up to the parser's first fault its counts are exact.
void CheckJsonShape(std::string_view text, JsonBounds bounds);

}  // namespace ossmark
