#include "tracking/pipeline/NetworkByteOrder.h"

#include <limits>
#include <streambuf>

#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

constexpr uint8_t moreFollows = 0x80;
constexpr uint8_t groupMask = 0x7F;
constexpr int groupBits = 7;

// The first byte of a signed number.
constexpr uint8_t negative = 0x40;
constexpr uint8_t firstMask = 0x3F;
constexpr int firstBits = 6;

constexpr uint32_t maxTextLength = 16 << 20;

}  // namespace

template <class Output>
void NetworkByteOrderBinaryWriter<Output>::WriteUInt64(uint64_t number) {
    for (; number > groupMask; number >>= groupBits) output.push_back((number & groupMask) | moreFollows);
    output.push_back(static_cast<uint8_t>(number));
}

template <class Output>
void NetworkByteOrderBinaryWriter<Output>::WriteInt32(int32_t number) {
    WriteInt64(number == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int64_t>::min() : number);
}

template <class Output>
void NetworkByteOrderBinaryWriter<Output>::WriteInt64(int64_t number) {
    const int64_t magnitude = number == std::numeric_limits<int64_t>::min() ? 0 : std::abs(number);
    const uint64_t rest = magnitude >> firstBits;
    output.push_back((magnitude & firstMask) | (number < 0 ? negative : 0) | (rest != 0 ? moreFollows : 0));
    if (rest != 0) WriteUInt64(rest);
}

template <class Output>
void NetworkByteOrderBinaryWriter<Output>::WriteString(std::string_view text) {
    WriteUInt64(text.size());
    output.insert(output.end(), text.begin(), text.end());
}

template class NetworkByteOrderBinaryWriter<Bytes>;
template class NetworkByteOrderBinaryWriter<ByteCount>;

uint8_t NetworkByteOrderBinaryReader::ReadByte() {
    const int byte = input.sbumpc();
    if (byte == std::streambuf::traits_type::eof()) throw EndOfStreamException();
    return static_cast<uint8_t>(byte);
}

std::string NetworkByteOrderBinaryReader::ReadString() {
    const uint32_t length = ReadUInt32();
    if (length > maxTextLength) throw InvalidDataException("Text is too long");
    std::string text;  // It grows with the bytes that are there, not with the length that is claimed.
    while (text.size() < length) text += static_cast<char>(ReadByte());
    return text;
}

uint64_t NetworkByteOrderBinaryReader::ReadGroups(int maxBits) {
    uint64_t number = 0;
    for (int shift = 0; shift < maxBits; shift += groupBits) {
        const uint8_t byte = ReadByte();
        const uint64_t group = byte & groupMask;
        if (shift + static_cast<int>(std::bit_width(group)) > maxBits) break;
        number |= group << shift;
        if (!(byte & moreFollows)) return number;
    }
    throw InvalidDataException("Number is too long");
}

int64_t NetworkByteOrderBinaryReader::ReadSigned(int magnitudeBits) {
    const uint8_t first = ReadByte();
    const uint64_t rest = first & moreFollows ? ReadGroups(magnitudeBits - firstBits) : 0;
    const auto magnitude = static_cast<int64_t>(rest << firstBits | (first & firstMask));
    if (!(first & negative)) return magnitude;
    return magnitude == 0 ? int64_t{-1} << magnitudeBits : -magnitude;
}

}  // namespace ossmark::tracking
