#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <streambuf>

#include "base/Files.h"
#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {

class IEncrypter;

/// Runs `operation`, turning a std::system_error into an IOException with its reason.
template <class Operation>
auto Translated(Operation operation) {
    try {
        return operation();
    } catch (const std::system_error& failure) {
        // Not the message itself: error events carry the reason, and a path holds the user's name.
        std::throw_with_nested(IOException(failure.code().message()));
    }
}

/// The most that one block holds.
constexpr size_t storageStreamBufferSize = 1024;

/// One layer of an open slot file. Positions and lengths are those of the file.
class Stream {
public:
    virtual ~Stream() = default;

    /// The count read; 0 at the end.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(ByteView bytes) = 0;
    [[nodiscard]] virtual uint64_t Position() const = 0;
    [[nodiscard]] virtual uint64_t Length() const = 0;

    /// Above the blocks, only to a block boundary.
    virtual void Seek(uint64_t offset) = 0;
};

/// A file that nobody else has open. Its failures are IOExceptions.
class FileStream final : public Stream {
public:
    /// `flags` as for open(2).
    FileStream(const Path& path, int flags);

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;
    [[nodiscard]] uint64_t Position() const override { return position; }
    [[nodiscard]] uint64_t Length() const override;
    void Seek(uint64_t offset) override;

    void SetLength(uint64_t length);
    void Flush();

private:
    File file;
    uint64_t position = 0;
};

/// Bytes in memory, such as a whole file that is then written at once.
class BytesStream final : public Stream {
public:
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;
    [[nodiscard]] uint64_t Position() const override { return position; }
    [[nodiscard]] uint64_t Length() const override { return content.size(); }
    void Seek(uint64_t offset) override { position = std::min<uint64_t>(offset, content.size()); }

    [[nodiscard]] ByteView Content() const { return content; }

private:
    Bytes content;
    uint64_t position = 0;
};

/// An InvalidDataException when the file below `stream` holds more than `limit` bytes, which no reader takes.
void CheckLength(const Stream& stream, uint64_t limit);

/// Forwards what a layer does not change to the one below it.
class StreamLayer : public Stream {
public:
    explicit StreamLayer(std::unique_ptr<Stream> innerStream) : innerStream(std::move(innerStream)) {}

    size_t Read(std::span<uint8_t> buffer) override { return innerStream->Read(buffer); }
    [[nodiscard]] uint64_t Position() const override { return innerStream->Position(); }
    [[nodiscard]] uint64_t Length() const override { return innerStream->Length(); }
    void Seek(uint64_t offset) override { innerStream->Seek(offset); }

protected:
    const std::unique_ptr<Stream> innerStream;
};

/// Each read and each write is one block, behind a header with its length and checksum.
class BlockStream final : public StreamLayer {
public:
    using StreamLayer::StreamLayer;

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;
};

class EncrypterStream final : public StreamLayer {
public:
    EncrypterStream(std::unique_ptr<Stream> innerStream, const IEncrypter& encrypter)
        : StreamLayer(std::move(innerStream)), encrypter(encrypter) {}

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(ByteView bytes) override;

private:
    const IEncrypter& encrypter;
};

/// Cuts each write into chunks that fit a block. Two writes never share a block.
class ChunkingStream final : public StreamLayer {
public:
    using StreamLayer::StreamLayer;

    void Write(ByteView bytes) override;
};

/// Serves a reader byte by byte from one block at a time, up to the end of one write: its first block that is not full.
/// What is left of the last block ends with this object.
class DiscardableDataBufferedStream final : public std::streambuf {
public:
    explicit DiscardableDataBufferedStream(Stream& underlyingStream) : underlyingStream(underlyingStream) {}

    [[nodiscard]] bool IsAtEnd() { return sgetc() == traits_type::eof(); }

    /// A block could not be read, so that where the next write starts is unknown.
    [[nodiscard]] bool IsDamaged() const { return isDamaged; }

    /// Reads past what is left of the write.
    void SkipRestOfWrite();

private:
    int_type underflow() override;

    Stream& underlyingStream;
    std::array<uint8_t, storageStreamBufferSize> streamBuffer;
    bool isWriteEnded = false;
    bool isDamaged = false;
};

}  // namespace ossmark::tracking
