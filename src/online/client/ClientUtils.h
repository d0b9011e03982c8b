#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <ranges>
#include <string>

#include "base/DateTime.h"
#include "online/client/Multimap.h"

/// Parameters as texts. An enumeration that is sent has a function WireName, which is empty for what is no member.
namespace ossmark::online::ClientUtils {

template <class T>
concept Collection = std::ranges::range<T> && !std::convertible_to<T, std::string_view>;

template <class T>
bool IsValid(const std::optional<T>& value) {
    if constexpr (std::is_enum_v<T>) return value && !WireName(*value).empty();
    return value.has_value();
}

std::string ParameterToString(DateTime value);
std::string ParameterToString(const std::map<std::string, std::string>& dictionary);

template <class T>
std::string ParameterToString(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        const std::string name(WireName(value));
        return name.empty() ? std::to_string(static_cast<int>(value)) : name;
    } else if constexpr (Collection<T>) {
        std::vector<std::string> texts;
        for (const auto& element : value) texts.push_back(ParameterToString(element));
        return fmt::to_string(fmt::join(texts, ","));
    } else {
        return fmt::format("{}", value);
    }
}

template <class T>
Multimap<std::string, std::string> ParameterToMultiMap(std::string_view collectionFormat, const std::string& name,
                                                       const T& value) {
    Multimap<std::string, std::string> parameters;
    if constexpr (Collection<T>) {
        if (collectionFormat == "multi") {
            for (const auto& element : value) parameters.Add(name, ParameterToString(element));
            return parameters;
        }
    }
    parameters.Add(name, ParameterToString(value));
    return parameters;
}

}  // namespace ossmark::online::ClientUtils
