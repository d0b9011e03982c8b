/*
 * Builds a save's file piece by piece: a 5-byte signature and a 16-byte salt form the 21-byte
 * header, which AesSeal takes along with the text and which then goes in front of its result.
 */
#include "support/SealedSave.h"

#include "base/Crypto.h"

namespace ossmark {

void WriteSealedSave(const Path& file, std::string_view password, std::string_view text) {
    const std::string signature = "OSMK\x01", salt(16, '\x07'), headerText = signature + salt;
    const Bytes header(headerText.begin(), headerText.end());
    const Bytes key = Pbkdf2(Digest::Sha256, password, AsBytes(salt), 10'000, aesKeySize);
    Bytes stored = AesSeal(key, AsBytes(text), header);
    stored.insert(stored.begin(), header.begin(), header.end());
    ReplaceFile(file, stored);
}

}  // namespace ossmark
