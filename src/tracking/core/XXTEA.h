#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/Bytes.h"

namespace ossmark::tracking {

/// Corrected Block TEA over little-endian words.
namespace XXTEA {

using Key = std::array<uint32_t, 4>;

/// Files can only be read with the derivation that wrote them: it must never change.
Key GenerateKey(uint32_t seed);

/// In place. The data is at least two words long, and whole words.
void Encrypt(std::span<uint8_t> data, const Key& key);
void Decrypt(std::span<uint8_t> data, const Key& key);

/// Pads with zeros to a length that the cipher takes.
Bytes EncryptSafe(ByteView data, const Key& key);

}  // namespace XXTEA

class IEncrypter {
public:
    virtual ~IEncrypter() = default;

    [[nodiscard]] virtual Bytes Encrypt(ByteView data) const = 0;

    /// In place; the padding stays.
    virtual void Decrypt(std::span<uint8_t> data) const = 0;
};

class XXTEAEncrypter final : public IEncrypter {
public:
    explicit XXTEAEncrypter(uint32_t seed) : xxteaKey(XXTEA::GenerateKey(seed)) {}

    [[nodiscard]] Bytes Encrypt(ByteView data) const override { return XXTEA::EncryptSafe(data, xxteaKey); }
    void Decrypt(std::span<uint8_t> data) const override { XXTEA::Decrypt(data, xxteaKey); }

private:
    XXTEA::Key xxteaKey;
};

}  // namespace ossmark::tracking
