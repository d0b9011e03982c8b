/*
 * Builds the upload environment and looks after the payload fields that change while it is in use.
 * The configuration and its environments hold the same field maps, so a field set later also
 * reaches environments already created, whereas the service address is copied into each. Changing
 * payload fields are guarded by the mutex of their payload.
 */
#include "tracking/core/OnlineConfiguration.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/Strings.h"
#include "tracking/core/Json.h"

namespace ossmark::tracking {
namespace {

// A missing address becomes an empty text, so two environments without one compare as equal if
// their scopes do.
std::string AddressOf(const OnlineEnvironment& environment) {
    return environment.serviceUrl ? environment.serviceUrl->Text() : "";
}

}  // namespace

void DynamicPayload::Set(std::string_view name, Value value) {
    const std::scoped_lock lock(mutex);
    // The check and the write share one lock. Only names declared through WithMutablePayloadField
    // pass, so a misspelt name throws instead of adding a field.
    if (!fields.Find(name)) throw std::out_of_range(fmt::format("dynamic field with name {} doesn't exist", name));
    fields.Set(name, std::move(value));
}

ValueMap DynamicPayload::Fields() const {
    const std::scoped_lock lock(mutex);
    // The copy is made under the lock, so the caller can go through it while other threads call
    // Set.
    return fields;
}

void OnlineEnvironment::SetMutablePayloadField(std::string_view name, Value value) const {
    // An invalid environment returns before the name is looked up, so even an undeclared name does
    // not throw there. The write goes through the shared pointer and shows in all copies.
    if (IsValid()) dynamicPayload->Set(name, std::move(value));
}

std::string OnlineEnvironment::ToLogText() const {
    return fmt::format("{{ServiceUrl: {}, DynamicPayload: {}, EventScope: {}}}", AddressOf(*this),
                       ToJson(dynamicPayload->Fields()), eventScope.ToLogText());
}

bool OnlineEnvironment::operator==(const OnlineEnvironment& other) const {
    return AddressOf(*this) == AddressOf(other) && eventScope == other.eventScope;
}

OnlineConfiguration& OnlineConfiguration::SetServiceUri(Url uri) {
    serviceUri = std::move(uri);
    return *this;
}

OnlineConfiguration& OnlineConfiguration::WithCustomField(std::string_view name, Value value) {
    const auto* text = value.If<std::string>();
    // " abc " is stored as "abc"; a value that is not text is moved in unchanged.
    fields->Set(name, text ? Value(Trim(*text)) : std::move(value));
    return *this;
}

OnlineConfiguration& OnlineConfiguration::WithMutablePayloadField(std::string_view name, Value initialValue) {
    // Environments created earlier share this payload and may be reading it, hence the lock even
    // while building.
    const std::scoped_lock lock(dynamics->mutex);
    dynamics->fields.Set(name, std::move(initialValue));
    return *this;
}

OnlineConfiguration& OnlineConfiguration::WithPlatform(PlatformID platform) {
    // The enumerator's name is the value: Win32 gives "win32" and macOS gives "macos".
    return WithCustomField("platform", ToLower(EnumName(platform)));
}

}  // namespace ossmark::tracking
