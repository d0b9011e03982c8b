#pragma once

#include <fmt/core.h>

#include <map>
#include <string>

namespace ossmark {

class Node;

/// A text of the string tables. In content it is the key, which is checked at load.
struct LocalizedString {
    explicit operator bool() const { return !key.empty(); }

    /// The text with "{0}", "{1}" and so on replaced.
    template <class... Args>
    [[nodiscard]] std::string Format(const Args&... args) const {
        return FormatWith(fmt::make_format_args(args...));
    }
    [[nodiscard]] std::string FormatWith(fmt::format_args args) const;

    std::string key;
    std::string text;
};

/// The string tables: every file in content/Strings, each a map from key to text.
class Localization {
public:
    void AddTable(const Node& table);

    [[nodiscard]] const LocalizedString* Find(std::string_view key) const;

    /// An unknown key is logged as an error and stands for itself.
    [[nodiscard]] LocalizedString Get(std::string_view key) const;

    template <class... Args>
    [[nodiscard]] std::string Text(std::string_view key, const Args&... args) const {
        return Get(key).Format(args...);
    }

private:
    std::map<std::string, LocalizedString, std::less<>> strings;
};

}  // namespace ossmark
