#pragma once

#include <string>

#include "base/Bytes.h"
#include "base/Crypto.h"

namespace ossmark::tracking {

namespace Hashing {

/// The checksum of a block.
constexpr uint32_t KnuthHash(ByteView bytes) {
    uint64_t hash = 3074457345618258791;
    for (const uint8_t byte : bytes) hash = (hash + byte) * 3074457345618258799;
    return static_cast<uint32_t>(hash >> 32);
}

/// Forty lower-case digits.
inline std::string GetSha1(ByteView bytes) {
    return ToHex(Sha1(bytes));
}

}  // namespace Hashing

}  // namespace ossmark::tracking
