/*
 * Keeps the texts of the added string tables in one map and formats them for display. A key may
 * occur once over all these tables. A failed lookup or a text that does not fit its arguments is
 * logged, and the caller still gets something to show.
 */
#include "engine/content/Localization.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/content/Node.h"

namespace ossmark {

std::string LocalizedString::FormatWith(fmt::format_args args) const {
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        LogError("The string {} does not fit its arguments: {}", key, error.what());
        return text;
    }
}

void Localization::AddTable(const Node& table) {
    for (const Node& entry : table.Entries()) {
        // emplace leaves an entry that is already there as it was, so a second text for a key is
        // reported and never replaces the first.
        if (!strings.emplace(entry.Key(), LocalizedString{entry.Key(), entry.Text()}).second) {
            entry.Fail(fmt::format("\"{}\" is in another table too", entry.Key()));
        }
    }
}

const LocalizedString* Localization::Find(std::string_view key) const {
    const auto found = strings.find(key);
    return found == strings.end() ? nullptr : &found->second;
}

LocalizedString Localization::Get(std::string_view key) const {
    if (const LocalizedString* found = Find(key)) return *found;
    LogError("Unknown string key \"{}\"", key);
    return {std::string(key), std::string(key)};
}

}  // namespace ossmark
