#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ossmark {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so the result is never empty.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The decimal number that is the whole text, if it fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace ossmark
