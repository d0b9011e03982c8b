#pragma once

#include "base/Files.h"

namespace ossmark {

/// Reads little-endian values from one binary asset. A missing or short file is an error that names it.
class AssetStreamProvider {
public:
    explicit AssetStreamProvider(Path file);

    uint8_t ReadByte();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    float ReadSingle();

    /// The view lives as long as the provider.
    ByteView ReadBytes(size_t count);

    /// Fails when bytes are left over.
    void ExpectEnd() const;

private:
    Path file;
    Bytes bytes;
    size_t iterator = 0;
};

}  // namespace ossmark
