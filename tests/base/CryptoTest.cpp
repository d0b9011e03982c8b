/*
 * Compares the hashes, key derivation and Base64 with known results, and checks the form of GUIDs
 * and that sealed data opens only when key, header and every byte match.
 */
#include <gtest/gtest.h>

#include "base/Crypto.h"

namespace ossmark {

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Two iterations and 20 bytes of output, which are 40 hex digits.
    EXPECT_EQ(ToHex(Pbkdf2(Digest::Sha1, "password", AsBytes("salt"), 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
    EXPECT_EQ(ToBase64(AsBytes("fooba")), "Zm9vYmE=");
    EXPECT_EQ(ToBase64({}), "");
}

TEST(Crypto, GuidsAreRandomAndOfVersionFour) {
    const std::string guid = NewGuid();
    // 32 hex digits and four hyphens; the version is the digit after the second hyphen, at index
    // 14.
    ASSERT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid.substr(13, 2), "-4");
    EXPECT_EQ(guid[23], '-');
    EXPECT_NE(guid, NewGuid());
}

TEST(Crypto, SealedDataOpensOnlyUnchangedAndWithItsKey) {
    const Bytes key = RandomBytes(aesKeySize);
    const ByteView header = AsBytes("header");
    const Bytes sealed = AesSeal(key, AsBytes("progress"), header);
    EXPECT_EQ(AsText(AesOpen(key, sealed, header).value()), "progress");
    // Sealed emptiness opens as empty bytes, which differs from the empty result of a failure.
    EXPECT_EQ(AesOpen(key, AesSeal(key, {})), Bytes());
    EXPECT_FALSE(AesOpen(RandomBytes(aesKeySize), sealed, header));
    EXPECT_FALSE(AesOpen(key, sealed, AsBytes("other")));
    // Flips one bit in each byte in turn, and cuts the data to each shorter length, zero included.
    for (size_t i = 0; i < sealed.size(); ++i) {
        Bytes changed = sealed;
        changed[i] ^= 1;
        EXPECT_FALSE(AesOpen(key, changed, header));
        EXPECT_FALSE(AesOpen(key, ByteView(sealed).first(i), header));
    }
}

}  // namespace ossmark
