/*
 * Loads a whole file at creation and hands out its bytes front to back; each typed read ends in
 * ReadBytes, which checks the bounds and moves `iterator`.
 */
#include "foundation/sheets/AssetStreamProvider.h"

#include <bit>

#include "engine/content/Node.h"

namespace ossmark {
namespace {

/// The largest sheet that the build writes is some 3 KB.
constexpr uint64_t maxSheetSize = 1 << 20;

}  // namespace

// `this->file` is the member, since the parameter has been moved from by then.
AssetStreamProvider::AssetStreamProvider(Path file)
    : file(std::move(file)), bytes(ReadFile(this->file, maxSheetSize)) {}

uint8_t AssetStreamProvider::ReadByte() {
    return ReadBytes(1).front();
}

uint16_t AssetStreamProvider::ReadUInt16() {
    const ByteView pair = ReadBytes(2);
    // Bytes 34 12 (hex) give 0x1234.
    return static_cast<uint16_t>(pair[0] | pair[1] << 8);
}

int32_t AssetStreamProvider::ReadInt32() {
    return static_cast<int32_t>(ReadUInt32());
}

uint32_t AssetStreamProvider::ReadUInt32() {
    // A statement of its own, because the operands of | have no fixed order.
    const uint32_t low = ReadUInt16();
    return low | static_cast<uint32_t>(ReadUInt16()) << 16;
}

float AssetStreamProvider::ReadSingle() {
    return std::bit_cast<float>(ReadUInt32());
}

ByteView AssetStreamProvider::ReadBytes(size_t count) {
    // `iterator` never passes the size, so this difference cannot wrap.
    if (count > bytes.size() - iterator) throw ContentError(file.string() + ": the file ends too early");
    iterator += count;
    return ByteView(bytes).subspan(iterator - count, count);
}

void AssetStreamProvider::ExpectEnd() const {
    if (iterator != bytes.size()) throw ContentError(file.string() + ": there are bytes after the last value");
}

}  // namespace ossmark
