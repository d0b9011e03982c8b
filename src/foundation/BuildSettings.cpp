/*
 * Reads build settings from YAML and lays them over the values already held. Load begins with the
 * defaults and the built-in version and applies the shipped file; Override can then apply further
 * files, where later values win key by key. A key that is absent leaves its field alone, so a file
 * needs to name only what it changes.
 */
#include "foundation/BuildSettings.h"

#include <fmt/core.h>

#include "base/Strings.h"
#include "base/Url.h"
#include "engine/content/Node.h"

namespace ossmark {
namespace {

/// The shipped settings are some 1 KB.
constexpr uint64_t maxSettingsFileSize = 64 * 1024;

void ReadSecret(const Node* entry, std::string& secret) {
    if (!entry) return;
    if (!entry->IsScalar() || entry->Text().empty()) entry->Fail(entry->Key() + " must be a text that is not empty");
    secret = entry->Text();
}

void ReadSeed(const Node* entry, uint32_t& seed) {
    if (!entry) return;
    const auto number = entry->IsScalar() ? ParseNumber<uint32_t>(entry->Text()) : std::nullopt;
    // The number is read right after this, so Fail must not return.
    if (!number) entry->Fail(entry->Key() + " must be a whole number from 0 to 4294967295");
    seed = *number;
}

void ReadEndpoint(const Node* entry, std::string& endpoint) {
    if (!entry) return;
    // A key without a value clears an endpoint that an earlier file set, while a missing key keeps
    // it.
    endpoint = entry->IsNull() ? "" : entry->Text();
    const std::optional<Url> url = Url::Parse(endpoint);
    if (endpoint.empty() || (url && (url->IsSecure() || url->IsLoopback()))) return;
    entry->Fail(entry->Key() + " must be empty, an https address, or http for a loopback host");
}

}  // namespace

BuildSettings BuildSettings::Load() {
    BuildSettings settings{.version = OSSMARK_VERSION};
    // Found beside the executable, so the working directory does not matter.
    settings.Override(ExecutableFolder() / "config/settings.yaml");
    return settings;
}

void BuildSettings::Override(const Path& file, FileKind kind) {
    // The limit also bounds a stream, whose length is not known beforehand.
    const Node node = Node::Parse(ReadTextFile(file, maxSettingsFileSize, kind), file);
    // Refuses unknown keys before any field changes, so a misspelt key is not silently ignored.
    node.AllowKeys({"savePassword", "storageKeySeed", "anonymousUserNameKey", "anonymousPasswordKey", "anonymousIdKey",
                    "environmentEndpoint", "customerCareEndpoint"});
    ReadSecret(node.Find("savePassword"), savePassword);
    ReadSeed(node.Find("storageKeySeed"), storageKeySeed);
    ReadSecret(node.Find("anonymousUserNameKey"), anonymousUserNameKey);
    ReadSecret(node.Find("anonymousPasswordKey"), anonymousPasswordKey);
    ReadSecret(node.Find("anonymousIdKey"), anonymousIdKey);
    ReadEndpoint(node.Find("environmentEndpoint"), environmentEndpoint);
    ReadEndpoint(node.Find("customerCareEndpoint"), customerCareEndpoint);
}

}  // namespace ossmark
