/*
 * Adds list-based storage to a std::map. Read fills the two lists and OnAfterDeserialize rebuilds
 * the map from them, pairing entries by index; OnBeforeSerialize does the reverse. The lists do
 * not follow later changes to the map, so OnBeforeSerialize must run before they are written out.
 */
#pragma once

#include "engine/content/Codec.h"

namespace ossmark {

/// A map whose stored form is two parallel lists: {keys: [...], values: [...]}.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
public:
    void Read(const Node& node, Reader& reader) {
        node.AllowKeys({"keys", "values"});
        Codec<std::vector<Key>>::Read(node["keys"], keys, reader);
        Codec<std::vector<Value>>::Read(node["values"], values, reader);
        try {
            // Its exceptions become a failure of the node, which ties the message to the content
            // being read.
            OnAfterDeserialize();
        } catch (const std::invalid_argument& fault) {
            node.Fail(fault.what());
        }
    }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        // Walks the map in key order, so the lists come out sorted whatever order they were read
        // in.
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        // Cleared before the checks, so lists of unequal length leave the map empty, while a
        // repeated key leaves the entries before it.
        this->clear();
        if (keys.size() != values.size()) {
            throw std::invalid_argument(
                fmt::format("there are {0} keys and {1} values after deserialization. Make sure "
                            "that both key and value types are serializable.",
                            keys.size(), values.size()));
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], values[i]).second) throw std::invalid_argument("a key is listed twice");
        }
    }

    std::vector<Key> keys;
    std::vector<Value> values;
};

}  // namespace ossmark
