/*
 * Trimming and splitting return views into the caller's text, which must outlive them, while the
 * case changes build new strings.
 */
#include "base/Strings.h"

#include <algorithm>

namespace ossmark {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Empty or all-blank text has no character to keep.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a" and "" here; the "b" left after the last separator is added below.
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    // Comparing with fixed ranges ignores the locale, and bytes outside ASCII pass unchanged.
    std::ranges::transform(text, result.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(text, result.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return result;
}

}  // namespace ossmark
