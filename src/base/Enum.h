/*
 * Gives enumerations a table of names and values, built on first use, and looks members up in it
 * both ways. The macro defines an overload of EnumTableOf, which the templates find through the
 * type of their argument, so it has to stand in the enumeration's own namespace. Both searches are
 * linear.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Names an enumeration's members for content files, saves and logs. Write it beside the enumeration, outside any
/// class: OSSMARK_ENUM(SteerType, Fixed, Steer, Inverse)
#define OSSMARK_ENUM(Enum, ...)                                                                                    \
    [[maybe_unused]] inline const ::ossmark::EnumTable<Enum>& EnumTableOf(Enum) {                                  \
        using enum Enum;                                                                                           \
        static const ::ossmark::EnumTable<Enum> enumTable{::ossmark::SplitEnumNames(#__VA_ARGS__), {__VA_ARGS__}}; \
        return enumTable;                                                                                          \
    }

namespace ossmark {

template <class E>
struct EnumTable {
    // Runs parallel to `values`: the same index in both is the same member.
    std::vector<std::string_view> names;
    std::vector<E> values;
};

std::vector<std::string_view> SplitEnumNames(std::string_view list);

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
std::span<const E> EnumValues() {
    // The table is static, so the span stays valid after the return.
    return EnumTableOf(E{}).values;
}

/// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const EnumTable<E>& table = EnumTableOf(value);
    for (size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return table.names[i];
    }
    return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumTable<E>& table = EnumTableOf(E{});
    for (size_t i = 0; i < table.names.size(); ++i) {
        // The match is exact, including case.
        if (table.names[i] == name) return table.values[i];
    }
    return std::nullopt;
}

}  // namespace ossmark
