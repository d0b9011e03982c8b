#include "online/component/DeviceIdentity.h"

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace ossmark::online {
namespace {

constexpr size_t idBytes = 16;
/// An id file holds the id in hex, with a line end or some blanks about it.
constexpr uint64_t maxIdFileSize = 4096;

/// A system image may ship the file empty, or with a word in place of the id.
std::optional<std::string> ReadId(const Path& file) {
    try {
        const std::string id(Trim(ReadTextFile(file, maxIdFileSize)));
        if (id.size() == idBytes * 2) return id;
    } catch (const std::system_error&) {
        // No file, no id.
    }
    return std::nullopt;
}

}  // namespace

std::string DeviceUniqueIdentifier(const Path& dataFolder, const Path& machineIdFile) {
    const Path ownFile = dataFolder / "device-id";
    for (const Path& file : {machineIdFile, ownFile}) {
        if (std::optional<std::string> id = ReadId(file)) return *id;
    }
    const std::string id = ToHex(RandomBytes(idBytes));
    try {
        ReplaceFile(ownFile, AsBytes(id));
    } catch (const std::system_error& failure) {
        LogWarning("The device's identifier could not be kept: {}", failure.what());
    }
    return id;
}

std::string GetHmacBase64(std::string_view data, std::string_view key) {
    return ToBase64(HmacSha256(AsBytes(key), AsBytes(data)));
}

std::string AnonymousId(std::string_view deviceUniqueIdentifier, std::string_view key) {
    return "anonymous:" + GetHmacBase64(deviceUniqueIdentifier, key);
}

}  // namespace ossmark::online
