#include "tracking/core/XXTEA.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace ossmark::tracking {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr uint32_t delta = 0x9E3779B9;
constexpr size_t wordSize = sizeof(uint32_t);
constexpr size_t minSize = 2 * wordSize;

std::vector<uint32_t> ToWords(ByteView data, const char* refusal) {
    if (data.size() < minSize || data.size() % wordSize != 0) throw std::invalid_argument(refusal);
    std::vector<uint32_t> words(data.size() / wordSize);
    std::memcpy(words.data(), data.data(), data.size());
    return words;
}

uint32_t Rounds(size_t wordCount) {
    return static_cast<uint32_t>(6 + 52 / wordCount);
}

/// What a round adds to the word at `at`, from its two neighbours on the ring.
uint32_t Mix(const std::vector<uint32_t>& words, size_t at, uint32_t sum, const XXTEA::Key& key) {
    const uint32_t z = words[(at == 0 ? words.size() : at) - 1];
    const uint32_t y = words[at + 1 == words.size() ? 0 : at + 1];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(at ^ sum >> 2) & 3] ^ z));
}

}  // namespace

XXTEA::Key XXTEA::GenerateKey(uint32_t seed) {
    Key key;
    for (uint32_t& word : key) {
        seed += delta;
        word = (seed ^ seed >> 16) * 0x85EBCA6B;
        word = (word ^ word >> 13) * 0xC2B2AE35;
        word ^= word >> 16;
    }
    return key;
}

void XXTEA::Encrypt(std::span<uint8_t> data, const Key& key) {
    auto words = ToWords(data, "XXTEA requires buffer of: length >= 8 and length & 0x3 == 0");
    for (uint32_t round = 1; round <= Rounds(words.size()); ++round) {
        for (size_t at = 0; at < words.size(); ++at) words[at] += Mix(words, at, round * delta, key);
    }
    std::memcpy(data.data(), words.data(), data.size());
}

void XXTEA::Decrypt(std::span<uint8_t> data, const Key& key) {
    auto words = ToWords(data, "XXTEA requires buffer of:  length >= 8 and (length & 0x3) == 0");
    for (uint32_t round = Rounds(words.size()); round >= 1; --round) {
        for (size_t at = words.size(); at-- > 0;) words[at] -= Mix(words, at, round * delta, key);
    }
    std::memcpy(data.data(), words.data(), data.size());
}

Bytes XXTEA::EncryptSafe(ByteView data, const Key& key) {
    Bytes padded(std::max(minSize, (data.size() + wordSize - 1) / wordSize * wordSize));
    std::ranges::copy(data, padded.begin());
    Encrypt(padded, key);
    return padded;
}

}  // namespace ossmark::tracking
