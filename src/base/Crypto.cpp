/*
 * Wraps OpenSSL's digests, key derivation, random numbers and AES-256-GCM in functions that return
 * owned results. Check turns OpenSSL's failures into exceptions, but a failed authentication in
 * AesOpen gives an empty result instead. AesSeal and AesOpen drive Gcm in nearly the same order:
 * key, nonce and associated data, then the text. The tag is read after Finish when sealing and set
 * before it when opening.
 */
#include "base/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ossmark {
namespace {

void Check(bool succeeded, std::string_view operation) {
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed", operation));
}

// OpenSSL takes these lengths as int, so a view may hold at most INT_MAX bytes.
int Length(ByteView bytes) {
    return static_cast<int>(bytes.size());
}

// Good for a single message: construct it, transform the text, then finish.
class Gcm {
public:
    enum class Direction { Open, Seal };

    Gcm(Direction direction, ByteView key, ByteView nonce, ByteView associated) {
        if (key.size() != aesKeySize) throw std::invalid_argument("An AES-256 key has 32 bytes");
        const int encrypt = direction == Direction::Seal;
        // The nonce's length is not passed on: OpenSSL reads its GCM default of 12 bytes, which is
        // aesNonceSize.
        Check(
            context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), encrypt),
            "AES-GCM");
        // A null output marks the input as associated data, which is authenticated but not
        // encrypted. It has to go in before the text.
        Transform(associated, nullptr);
    }

    void Transform(ByteView input, uint8_t* output) {
        int written = 0;
        // An empty view may hold a null pointer and has nothing to feed, so it skips the call.
        Check(input.empty() || EVP_CipherUpdate(context.get(), output, &written, input.data(), Length(input)),
              "AES-GCM");
    }

    // Returns the outcome rather than throwing, because when opening a failure means that the tag
    // did not match.
    bool Finish() {
        int written = 0;
        return EVP_CipherFinal_ex(context.get(), nullptr, &written) == 1;
    }

    void ExchangeTag(int operation, uint8_t* tag) {
        Check(EVP_CIPHER_CTX_ctrl(context.get(), operation, aesTagSize, tag) == 1, "AES-GCM");
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

Bytes Md5(ByteView data) {
    Bytes digest(EVP_MD_get_size(EVP_md5()));
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

Bytes Sha1(ByteView data) {
    Bytes digest(SHA_DIGEST_LENGTH);
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha1(), nullptr), "SHA-1");
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    const void* keyData = key.empty() ? static_cast<const void*>("") : key.data();  // A null key means "the last one".
    Check(HMAC(EVP_sha256(), keyData, Length(key), data.data(), data.size(), digest.data(), nullptr), "HMAC");
    return digest;
}

Bytes Pbkdf2(Digest digest, std::string_view password, ByteView salt, int iterations, size_t length) {
    Bytes key(length);
    Check(PKCS5_PBKDF2_HMAC(password.data(), Length(AsBytes(password)), salt.data(), Length(salt), iterations,
                            digest == Digest::Sha1 ? EVP_sha1() : EVP_sha256(), Length(key), key.data()),
          "PBKDF2");
    return key;
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    // RAND_bytes can also return -1, which would pass as true, hence the comparison with 1.
    Check(RAND_bytes(bytes.data(), Length(bytes)) == 1, "Drawing random bytes");
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        // The high four bits come first: 0xA7 becomes "a7".
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string ToBase64(ByteView bytes) {
    // Every 3 bytes, or part of 3, make 4 characters, and EVP_EncodeBlock adds a terminating zero:
    // 4 bytes need 8 + 1. The resize then drops the zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), Length(bytes)));
    return std::string(AsText(text));
}

std::string ToGuidText(std::span<const uint8_t, 16> bytes) {
    std::string text = ToHex(bytes);
    // Each position allows for the dashes already inserted: 8, 12 + 1, 16 + 2 and 20 + 3.
    for (const size_t at : {8, 13, 18, 23}) text.insert(at, 1, '-');
    return text;
}

std::string NewGuid() {
    return NewGuids(1).front();
}

std::vector<std::string> NewGuids(size_t count) {
    constexpr size_t guidSize = 16;
    Bytes random = RandomBytes(count * guidSize);
    std::vector<std::string> guids;
    for (size_t at = 0; at < random.size(); at += guidSize) {
        const auto bytes = std::span(random).subspan(at).first<guidSize>();
        // The high half of byte 6 becomes the version, 4, and the top two bits of byte 8 become
        // the variant, binary 10. So 0xA7 turns into 0x47, and 0xFF into 0xBF.
        bytes[6] = (bytes[6] & 0x0f) | 0x40;
        bytes[8] = (bytes[8] & 0x3f) | 0x80;
        guids.push_back(ToGuidText(bytes));
    }
    return guids;
}

Bytes AesSeal(ByteView key, ByteView plain, ByteView associated) {
    Bytes sealed = RandomBytes(aesNonceSize);
    // At this point the buffer holds just the nonce. Gcm uses it during construction, before the
    // resize can move the bytes.
    Gcm gcm(Gcm::Direction::Seal, key, sealed, associated);
    // 100 bytes of text give 12 + 100 + 16 = 128.
    sealed.resize(aesNonceSize + plain.size() + aesTagSize);
    gcm.Transform(plain, &sealed[aesNonceSize]);
    Check(gcm.Finish(), "AES-GCM");
    gcm.ExchangeTag(EVP_CTRL_GCM_GET_TAG, &sealed[aesNonceSize + plain.size()]);
    return sealed;
}

std::optional<Bytes> AesOpen(ByteView key, ByteView sealed, ByteView associated) {
    // 28 bytes are the least that can be valid: the nonce and tag of an empty text.
    if (sealed.size() < aesNonceSize + aesTagSize) return std::nullopt;
    Gcm gcm(Gcm::Direction::Open, key, sealed.first(aesNonceSize), associated);
    Bytes plain(sealed.size() - aesNonceSize - aesTagSize);
    gcm.Transform(sealed.subspan(aesNonceSize, plain.size()), plain.data());
    std::array<uint8_t, aesTagSize> tag{};
    // Copied because the control call takes a pointer to non-const bytes, while the view is
    // read-only.
    std::ranges::copy(sealed.last(aesTagSize), tag.begin());
    gcm.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag.data());
    // The text has already been decrypted into the buffer, but the caller gets it only if the tag
    // matches.
    if (!gcm.Finish()) return std::nullopt;
    return plain;
}

}  // namespace ossmark
