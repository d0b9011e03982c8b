/*
 * A plain copy of the device's properties at one moment, which can be stored as a Value, read back
 * and compared with a later one.
 */
#pragma once

#include <optional>
#include <string>

#include "tracking/core/Value.h"

namespace ossmark::tracking {

class AdIdentifierProvider;
class DevicePlugin;

struct DeviceInfo {
    static DeviceInfo Collect(const DevicePlugin& plugin, const AdIdentifierProvider& adIdentifiers);

    static DeviceInfo FromValue(const Value& stored);
    [[nodiscard]] Value ToValue() const;

    // Compares every member, so a permission that goes from undetermined to refused makes two
    // records differ.
    bool operator==(const DeviceInfo&) const = default;

    std::string model;
    std::string deviceFamily;
    std::string firmware;
    std::string country;
    std::string language;
    std::string carrier;
    bool isApplicationEncrypted = false;
    std::optional<bool> isAdIdentifierAuthorized;  ///< Empty while the permission is undetermined.
};

}  // namespace ossmark::tracking
