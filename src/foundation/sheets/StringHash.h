/*
 * Folds input units into a running 32-bit value, each by an xor and a multiplication in Mix. Text
 * is decoded by TakeCodePoint one code point at a time. RowId runs that same calculation at
 * compile time, so a constant made with it equals the hash of the same text at run time.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "base/Bytes.h"

namespace ossmark {

/// The 32-bit hash that names a sheet's row. Every sheet file and every save depends on its two constants.
class StringHash {
public:
    static constexpr uint32_t key = 0x0CE942FA;
    // A multiplier, despite its name: Mix multiplies by it after the xor.
    static constexpr uint32_t shift = 16777619;

    constexpr explicit StringHash(int32_t value) : m_hash(value) {}
    constexpr explicit StringHash(std::string_view text) : m_hash(CalculateHash(text)) {}

    // Folds the bytes undecoded, starting from the initializer of m_hash. Only ASCII is sure to
    // match the text hash: é is the single unit 0xE9 as text, but 0xC3 and 0xA9 here.
    constexpr explicit StringHash(ByteView bytes) {
        for (const uint8_t byte : bytes) m_hash = Mix(m_hash, byte);
    }

    /// A member of a sheet's ID enumeration is its row's hash.
    template <class Id>
    requires std::is_enum_v<Id>
    constexpr StringHash(Id id) : m_hash(static_cast<int32_t>(id)) {}

    /// Hashes the UTF-16 code units of a UTF-8 text.
    static constexpr int32_t CalculateHash(std::string_view text) {
        int32_t hash = key;
        while (!text.empty()) {
            const uint32_t point = TakeCodePoint(text);
            if (point < 0x10000) {
                hash = Mix(hash, point);
            } else {
                // Adds a surrogate pair, high half first: U+1F600 gives 0xD83D, then 0xDE00.
                hash = Mix(Mix(hash, 0xD800 + ((point - 0x10000) >> 10)), 0xDC00 + (point & 0x3FF));
            }
        }
        return hash;
    }

    template <class Id>
    [[nodiscard]] constexpr Id As() const {
        return static_cast<Id>(m_hash);
    }

    constexpr auto operator<=>(const StringHash&) const = default;

    int32_t m_hash = key;

private:
    static constexpr int32_t Mix(int32_t hash, uint32_t unit) {
        // Unsigned, because the product is meant to wrap and signed overflow is undefined.
        return static_cast<int32_t>((static_cast<uint32_t>(hash) ^ unit) * shift);
    }

    // Needs a non-empty text and shortens it by at least one byte, which ends the caller's loop. A
    // sequence cut off by the end of the text is decoded from the bytes that remain.
    static constexpr uint32_t TakeCodePoint(std::string_view& text) {
        const auto lead = static_cast<uint8_t>(text.front());
        const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view sequence = text.substr(0, length);
        text.remove_prefix(sequence.size());
        // The mask drops the length bits: for 0xC3 0xA9 it is 0x1F, leaving 3, and the next byte
        // makes 0xE9.
        uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (const char next : sequence.substr(1)) point = point << 6 | (next & 0x3F);
        return point;
    }
};

consteval int32_t RowId(std::string_view key) {
    return StringHash::CalculateHash(key);
}

}  // namespace ossmark

template <>
struct std::hash<ossmark::StringHash> {
    // Going through uint32_t keeps a negative hash from being sign-extended in a 64-bit size_t.
    size_t operator()(ossmark::StringHash hash) const { return static_cast<uint32_t>(hash.m_hash); }
};
