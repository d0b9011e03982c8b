#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace ossmark::tracking {

/// Takes the place of the bytes where only their count matters.
struct ByteCount {
    void push_back(uint8_t) { ++size; }
    void insert(int, auto first, auto last) { size += std::distance(first, last); }
    [[nodiscard]] int end() const { return 0; }

    size_t size = 0;
};

/// The numbers and texts of the binary format, without their tags, as Bytes or as a ByteCount.
template <class Output>
class NetworkByteOrderBinaryWriter {
public:
    explicit NetworkByteOrderBinaryWriter(Output& output) : output(output) {}

    /// Big-endian, in the type's own width.
    template <class Number>
    void WriteFixed(Number number) {
        const auto bytes = std::bit_cast<std::array<uint8_t, sizeof number>>(number);
        for (size_t i = bytes.size(); i-- > 0;) output.push_back(bytes[i]);
    }

    /// Seven bits to a byte, the lowest first.
    void WriteUInt64(uint64_t number);

    /// Sign and magnitude, with six bits in the first byte. The most negative number of a width is a negative zero.
    void WriteInt32(int32_t number);
    void WriteInt64(int64_t number);

    void WriteString(std::string_view text);

private:
    Output& output;
};

/// Throws an EndOfStreamException when the input ends, an InvalidDataException when a number or a text is too long.
class NetworkByteOrderBinaryReader {
public:
    explicit NetworkByteOrderBinaryReader(std::streambuf& input) : input(input) {}

    uint8_t ReadByte();

    template <class Number>
    Number ReadFixed() {
        std::array<uint8_t, sizeof(Number)> bytes;
        for (size_t i = bytes.size(); i-- > 0;) bytes[i] = ReadByte();
        return std::bit_cast<Number>(bytes);
    }

    uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadGroups(32)); }
    uint64_t ReadUInt64() { return ReadGroups(64); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadSigned(31)); }
    int64_t ReadInt64() { return ReadSigned(63); }
    std::string ReadString();

private:
    uint64_t ReadGroups(int maxBits);
    int64_t ReadSigned(int magnitudeBits);

    std::streambuf& input;
};

static_assert(std::endian::native == std::endian::little);

}  // namespace ossmark::tracking
