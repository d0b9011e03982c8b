/*
 * Derives the vendor identifier from the device's unique one and passes on the advertising
 * identifier from its provider.
 */
#include "tracking/device/Identifiers.h"

#include <algorithm>

#include "base/Crypto.h"
#include "base/Strings.h"
#include "tracking/device/AdIdentifierProvider.h"

namespace ossmark::tracking {
namespace {

constexpr uint8_t rfc2898IDFVSalt[] = {0x5e, 0x0b, 0x9a, 0x7c, 0x31, 0xd4, 0xf8, 0x26,
                                       0xab, 0x03, 0xc9, 0xe1, 0x5d, 0x7f, 0x40, 0x62};

std::string DeriveVendorIdentifier(std::string_view deviceUniqueIdentifier) {
    // The derived 16 bytes fill one GUID. Another salt, digest, round count or length would give
    // every device a new vendor identifier.
    Bytes guid = Pbkdf2(Digest::Sha1, deviceUniqueIdentifier, rfc2898IDFVSalt, 1000, 16);
    // The first three fields of a GUID are little-endian numbers.
    std::reverse(&guid[0], &guid[4]);
    // Bytes 4 and 5 swap, then 6 and 7; the last eight keep their order.
    std::reverse(&guid[4], &guid[6]);
    std::reverse(&guid[6], &guid[8]);
    return ToUpper(ToGuidText(ByteView(guid).first<16>()));
}

}  // namespace

Identifiers::Identifiers(std::string_view deviceUniqueIdentifier, const AdIdentifierProvider& adIdentifiers)
    : vendor(DeriveVendorIdentifier(deviceUniqueIdentifier)), adIdentifiers(adIdentifiers) {}

std::string Identifiers::Advertising() const {
    return adIdentifiers.Status().identifier;
}

bool Identifiers::IsAdvertisingIdentifierValid() const {
    // One copy of the status, so both flags come from the same answer.
    const AdIdentifierStatus status = adIdentifiers.Status();
    return status.isDetermined && status.isAuthorized;
}

}  // namespace ossmark::tracking
