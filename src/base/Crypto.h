#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace ossmark {

/// For ids, not for secrets.
Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);

enum class Digest { Sha1, Sha256 };

/// RFC 2898, with the HMAC of `digest`.
Bytes Pbkdf2(Digest digest, std::string_view password, ByteView salt, int iterations, size_t length);

/// From the system's secure generator.
Bytes RandomBytes(size_t count);

/// Two lower-case digits per byte.
std::string ToHex(ByteView bytes);

/// RFC 4648, with padding.
std::string ToBase64(ByteView bytes);

/// The bytes in order, as lower-case 8-4-4-4-12 digits.
std::string ToGuidText(std::span<const uint8_t, 16> bytes);

/// A random (version 4) GUID in lower case.
std::string NewGuid();

/// Cheaper than one at a time: a draw from the generator costs about 2 µs, however little it asks for.
std::vector<std::string> NewGuids(size_t count);

constexpr size_t aesKeySize = 32;
constexpr size_t aesNonceSize = 12;
constexpr size_t aesTagSize = 16;

/// AES-256-GCM. The result is a random nonce, the cipher text and a tag that also covers `associated`.
Bytes AesSeal(ByteView key, ByteView plain, ByteView associated = {});

/// Empty when the key is wrong or anything was changed.
std::optional<Bytes> AesOpen(ByteView key, ByteView sealed, ByteView associated = {});

}  // namespace ossmark
