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
    const std::string id(Trim(ReadTextFile(file, maxIdFileSize)));
    if (id.size() == idBytes * 2) return id;
    return std::nullopt;
}

std::optional<std::string> ReadMachineId(const Path& file) {
    try {
        return ReadId(file);
    } catch (const std::system_error& error) {
        return std::nullopt;  // No file, no id.
    }
}

/// The file that the game keeps: one that stands but holds no id is replaced, and the log says why.
std::optional<std::string> ReadOwnId(const Path& file) {
    try {
        if (std::optional<std::string> id = ReadId(file)) return id;
        LogWarning("The device's identifier in {} is damaged: a new one replaces it", file.string());
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        LogWarning("The device's identifier cannot be read, and a new one replaces it: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

std::string DeviceUniqueIdentifier(const Path& dataFolder, const Path& machineIdFile) {
    if (std::optional<std::string> id = ReadMachineId(machineIdFile)) return *id;
    const Path ownFile = dataFolder / "device-id";
    if (std::optional<std::string> id = ReadOwnId(ownFile)) return *id;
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
