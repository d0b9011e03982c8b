#include "tracking/core/JsonSkip.h"

#include <cstdint>
#include <streambuf>
#include <string_view>

#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

bool IsSpace(char character) {
    return std::string_view(" \t\n\r").find(character) != std::string_view::npos;
}

/// What stands between the texts and brackets of a value: separators, numbers and the words true, false and null.
bool IsBetweenTexts(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z') ||
           std::string_view(",:+-.").find(character) != std::string_view::npos || IsSpace(character);
}

}  // namespace

void SkipJson(std::streambuf& input) {
    using Traits = std::streambuf::traits_type;
    // Brackets are counted, not matched, so that what is kept does not grow with the depth.
    uint64_t depth = 0;
    bool isInText = false;
    bool isEscaped = false;
    for (Traits::int_type next = input.sbumpc(); next != Traits::eof(); next = input.sbumpc()) {
        const char character = Traits::to_char_type(next);
        if (isInText) {
            isInText = isEscaped || character != '"';
            isEscaped = !isEscaped && character == '\\';
        } else if (character == '{' || character == '[') {
            ++depth;
        } else if (depth != 0 && (character == '}' || character == ']')) {
            if (--depth == 0) return;
        } else if (depth != 0 && character == '"') {
            isInText = true;
        } else if (depth == 0 ? !IsSpace(character) : !IsBetweenTexts(character)) {
            throw InvalidDataException("JSON text holds a byte that no value does");
        }
    }
    throw InvalidDataException("JSON text ends inside its value");
}

}  // namespace ossmark::tracking
