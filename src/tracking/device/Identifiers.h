/*
 * Offers a vendor identifier that is computed once at construction, and an advertising identifier
 * that is looked up at each call and so follows changes of the permission.
 */
#pragma once

#include <string>
#include <string_view>

namespace ossmark::tracking {

class AdIdentifierProvider;

enum class VendorIdentifierType { IDFV = 0, HDIDFV = 1 };
enum class AdvertisingIdentifierType { Undefined = 0, IDFA = 1, GAID = 2 };

class Identifiers {
public:
    Identifiers(std::string_view deviceUniqueIdentifier, const AdIdentifierProvider& adIdentifiers);

    /// The same on every start on one device, without giving its unique identifier away.
    [[nodiscard]] const std::string& Vendor() const { return vendor; }
    [[nodiscard]] VendorIdentifierType VendorType() const { return VendorIdentifierType::HDIDFV; }

    // By value, since the status may change on another thread. Check IsAdvertisingIdentifierValid
    // before relying on the text.
    [[nodiscard]] std::string Advertising() const;
    [[nodiscard]] AdvertisingIdentifierType AdvertisingType() const { return AdvertisingIdentifierType::GAID; }
    [[nodiscard]] bool IsAdvertisingIdentifierValid() const;

private:
    std::string vendor;
    // Not owned; the provider must outlive this object.
    const AdIdentifierProvider& adIdentifiers;
};

}  // namespace ossmark::tracking
