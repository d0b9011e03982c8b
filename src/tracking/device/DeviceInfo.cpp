/*
 * Gathers the device's properties from the plugin and the advertising permission from its
 * provider, and converts them to and from a stored map. The permission has three states
 * throughout: authorized, refused, or empty while the user has not decided.
 */
#include "tracking/device/DeviceInfo.h"

#include "tracking/device/AdIdentifierProvider.h"

namespace ossmark::tracking {

DeviceInfo DeviceInfo::Collect(const DevicePlugin& plugin, const AdIdentifierProvider& adIdentifiers) {
    // Taken once, so that both flags below belong to the same answer even if a refresh arrives on
    // another thread meanwhile.
    const AdIdentifierStatus status = adIdentifiers.Status();
    return {.model = plugin.GetModel(),
            .deviceFamily = "Android",
            .firmware = plugin.GetOsVersion(),
            .country = plugin.GetCountry(),
            .language = plugin.GetLanguage(),
            .carrier = plugin.GetSimOperator(),
            .isApplicationEncrypted = plugin.IsAppEncrypted(),
            .isAdIdentifierAuthorized = status.isDetermined ? std::optional(status.isAuthorized) : std::nullopt};
}

DeviceInfo DeviceInfo::FromValue(const Value& stored) {
    const auto& members = stored.Get<ValueMap>();
    // An empty value stays empty instead of turning into false, which would read as a refusal.
    const Value& authorized = members["IsAdIdentifierAuthorized"];
    return {.model = members["Model"].As<std::string>(),
            .deviceFamily = members["DeviceFamily"].As<std::string>(),
            .firmware = members["Firmware"].As<std::string>(),
            .country = members["Country"].As<std::string>(),
            .language = members["Language"].As<std::string>(),
            .carrier = members["Carrier"].As<std::string>(),
            .isApplicationEncrypted = members["IsApplicationEncrypted"].As<bool>(),
            .isAdIdentifierAuthorized = authorized.IsEmpty() ? std::nullopt : std::optional(authorized.As<bool>())};
}

// The keys must stay the same as those in FromValue, and a new member needs a line in both and in
// Collect. A key renamed here alone would no longer be found when the record is read back.
Value DeviceInfo::ToValue() const {
    return ValueMap{{"Model", model},
                    {"DeviceFamily", deviceFamily},
                    {"Firmware", firmware},
                    {"Country", country},
                    {"Language", language},
                    {"Carrier", carrier},
                    {"IsApplicationEncrypted", isApplicationEncrypted},
                    {"IsAdIdentifierAuthorized", isAdIdentifierAuthorized}};
}

}  // namespace ossmark::tracking
