#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ossmark::online {

/// Lists of values by key, in the order in which the keys were added.
template <class Key, class Value>
class Multimap {
public:
    using List = std::vector<Value>;
    using Entry = std::pair<Key, List>;

    void Add(const Key& key, Value value) { (*this)[key].push_back(std::move(value)); }

    void Add(const Key& key, const List& values) {
        for (const Value& value : values) Add(key, value);
    }

    /// Unlike the overloads above, this one and the next take only keys that are new.
    void Add(const Entry& entry) {
        if (!TryAdd(entry.first, entry.second)) throw std::logic_error("Could not add values to Multimap.");
    }

    void Add(const Multimap& other) {
        for (const Entry& entry : other) Add(entry);
    }

    bool TryAdd(const Key& key, List values) {
        if (ContainsKey(key)) return false;
        entries.emplace_back(key, std::move(values));
        return true;
    }

    std::optional<List> TryRemove(const Key& key) {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        if (entry == entries.end()) return std::nullopt;
        List values = std::move(entry->second);
        entries.erase(entry);
        return values;
    }

    bool Remove(const Key& key) { return TryRemove(key).has_value(); }
    void Clear() { entries.clear(); }

    /// The key's list, made empty when the key is new.
    List& operator[](const Key& key) {
        TryAdd(key, {});
        return std::ranges::find(entries, key, &Entry::first)->second;
    }

    [[nodiscard]] const List& At(const Key& key) const {
        if (const List* values = TryGetValue(key)) return *values;
        throw std::out_of_range("The key is not in the Multimap.");
    }

    [[nodiscard]] const List* TryGetValue(const Key& key) const {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    [[nodiscard]] bool ContainsKey(const Key& key) const { return TryGetValue(key) != nullptr; }
    [[nodiscard]] size_t Count() const { return entries.size(); }
    [[nodiscard]] auto Keys() const { return std::views::keys(entries); }
    [[nodiscard]] auto Values() const { return std::views::values(entries); }
    [[nodiscard]] auto begin() const { return entries.begin(); }
    [[nodiscard]] auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace ossmark::online
