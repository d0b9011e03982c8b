#include "tracking/core/storage/Streams.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "tracking/core/Exceptions.h"
#include "tracking/core/Hashing.h"
#include "tracking/core/XXTEA.h"

namespace ossmark::tracking {
namespace {

/// A block's header as it lies in the file.
struct [[gnu::packed]] BlockInfo {
    static constexpr int16_t blockMagic = 2620;
    using Raw = std::array<uint8_t, 10>;

    int16_t version;
    int16_t magic;
    uint16_t blockSize;
    uint32_t hashsum;
};
static_assert(std::endian::native == std::endian::little);

}  // namespace

FileStream::FileStream(const Path& path, int flags) : file(Translated([&] { return File(path, flags); })) {
    if (!Translated([&] { return file.TryLock(); })) throw IOException("The file is already open");
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
    const size_t count = Translated([&] { return file.Read(buffer); });
    position += count;
    return count;
}

void FileStream::Write(ByteView bytes) {
    Translated([&] { file.Write(bytes); });
    position += bytes.size();
}

uint64_t FileStream::Length() const {
    return Translated([&] { return file.Size(); });
}

void FileStream::Seek(uint64_t offset) {
    Translated([&] { file.Seek(offset); });
    position = offset;
}

void FileStream::SetLength(uint64_t length) {
    Translated([&] { file.Truncate(length); });
}

void FileStream::Flush() {
    Translated([&] { file.Sync(); });
}

size_t BytesStream::Read(std::span<uint8_t> buffer) {
    const size_t count = std::min<uint64_t>(buffer.size(), content.size() - position);
    std::copy_n(content.begin() + static_cast<ptrdiff_t>(position), count, buffer.begin());
    position += count;
    return count;
}

void BytesStream::Write(ByteView bytes) {
    content.insert(content.end(), bytes.begin(), bytes.end());
    position = content.size();
}

void CheckLength(const Stream& stream, uint64_t limit) {
    if (stream.Length() > limit) throw InvalidDataException(fmt::format("The file holds more than {} bytes", limit));
}

size_t BlockStream::Read(std::span<uint8_t> buffer) {
    BlockInfo::Raw raw{};
    const size_t headerSize = innerStream->Read(raw);
    if (headerSize == 0) return 0;
    if (headerSize != raw.size()) throw InvalidDataException("Stream data is invalid");

    // A write never makes an empty block, so that one of size 0, such as a header of zeros, is damage too.
    const auto header = std::bit_cast<BlockInfo>(raw);
    const size_t size = header.blockSize;
    if (header.magic != BlockInfo::blockMagic || size == 0) throw InvalidDataException("Block data header is invalid");
    if (size > buffer.size()) {
        throw std::invalid_argument(
            fmt::format("Output buffer is too small (block={}, buffer={})", size, buffer.size()));
    }
    const std::span<uint8_t> payload = buffer.first(size);
    if (innerStream->Read(payload) != size) throw InvalidDataException("Block data is invalid");
    if (Hashing::KnuthHash(payload) != header.hashsum) throw InvalidDataException("Block hashsum check has failed");
    return size;
}

void BlockStream::Write(ByteView bytes) {
    const auto header = std::bit_cast<BlockInfo::Raw>(
        BlockInfo{1, BlockInfo::blockMagic, static_cast<uint16_t>(bytes.size()), Hashing::KnuthHash(bytes)});

    // In one call, since each waits for the device.
    Bytes block(header.size() + bytes.size());
    std::ranges::copy(bytes, std::ranges::copy(header, block.begin()).out);
    innerStream->Write(block);
}

size_t EncrypterStream::Read(std::span<uint8_t> buffer) {
    const size_t count = innerStream->Read(buffer);
    if (count != 0) encrypter.Decrypt(buffer.first(count));
    return count;
}

void EncrypterStream::Write(ByteView bytes) {
    innerStream->Write(encrypter.Encrypt(bytes));
}

void ChunkingStream::Write(ByteView bytes) {
    for (size_t done = 0; done < bytes.size(); done += storageStreamBufferSize) {
        innerStream->Write(bytes.subspan(done, std::min(storageStreamBufferSize, bytes.size() - done)));
    }
}

void DiscardableDataBufferedStream::SkipRestOfWrite() {
    while (underflow() != traits_type::eof()) setg(eback(), egptr(), egptr());
}

DiscardableDataBufferedStream::int_type DiscardableDataBufferedStream::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (isWriteEnded) return traits_type::eof();
    size_t count = 0;
    try {
        count = underlyingStream.Read(streamBuffer);
    } catch (...) {
        isDamaged = true;
        throw;
    }
    isWriteEnded = count < streamBuffer.size();
    char* first = reinterpret_cast<char*>(streamBuffer.data());
    setg(first, first, first + count);
    return count == 0 ? traits_type::eof() : traits_type::to_int_type(*first);
}

}  // namespace ossmark::tracking
