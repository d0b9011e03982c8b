#pragma once

#include <bit>
#include <cstdint>

/// What the writer and the reader of a sheet file agree on. A file is little-endian: the column and row counts (16 bits
/// each), a CellKind per column, the id form, then the cells row by row.
namespace ossmark::sheet_format {

/// Only Int, UInt, Float, String, StringHash and HashId have bytes in a file.
enum class CellKind : uint8_t { Byte = 1, Short, Int, UByte, UShort, UInt, Float, String, StringHash, HashId };

/// The id form in which row ids and hash cells are stored as their hashes; in any other they are stored as text.
constexpr uint8_t hashedIds = 'H';

constexpr uint32_t intKey = 0x5A17C3E9;
constexpr int intBitShift = 11;

constexpr uint32_t Scramble(uint32_t bits) {
    return std::rotl(bits, intBitShift) ^ intKey;
}

constexpr uint32_t Unscramble(uint32_t stored) {
    return std::rotr(stored ^ intKey, intBitShift);
}

}  // namespace ossmark::sheet_format
