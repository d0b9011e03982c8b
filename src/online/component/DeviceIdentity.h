#pragma once

#include <string>

#include "base/Files.h"

namespace ossmark::online {

/// The machine id, else a random id that is kept in the data folder. Only what is derived from it may be logged or
/// sent.
std::string DeviceUniqueIdentifier(const Path& dataFolder, const Path& machineIdFile = "/etc/machine-id");

/// Base64 of HMAC-SHA256.
std::string GetHmacBase64(std::string_view data, std::string_view key);

/// "anonymous:" and the device's name under `key`.
std::string AnonymousId(std::string_view deviceUniqueIdentifier, std::string_view key);

}  // namespace ossmark::online
