/*
 * Opens web pages in the system's browser, either a fixed address or a support address built from
 * the player's profile, device and build. Both ways end in OpenAddress, which checks the scheme
 * before the host is called.
 */
#include "interface/menus/Links.h"

#include "base/Crypto.h"
#include "base/Log.h"
#include "engine/content/Type.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "foundation/BuildSettings.h"
#include "foundation/profile/UserProfile.h"
#include "online/telemetry/OnlineParameters.h"
#include "tracking/device/DesktopDevicePlugin.h"

namespace ossmark {
namespace {

/// As the support service names them; it has no names of its own for any other platform.
struct Platform {
    std::string_view op, os;
};

#if defined(__ANDROID__)
constexpr Platform platform{"ZIDA", "android"};
#elif defined(_WIN32)
constexpr Platform platform{"WN10", "win"};
#else
// Also sent by any platform that is neither Android nor Windows.
constexpr Platform platform{"IPHO", "ios"};
#endif

std::string_view GenderPair(tracking::UserGender gender) {
    // An empty result leaves the parameter out of the address altogether. The other results bring
    // their own ampersand, because GetCCUrl puts them straight after the age.
    if (gender == tracking::UserGender::NotShared) return "";
    return gender == tracking::UserGender::Female ? "&gender=female" : "&gender=male";
}

}  // namespace

void OpenURL::Describe(Type<OpenURL>& type) {
    type.Field("url", &OpenURL::url).Operation("Open", &OpenURL::Open).Operation("OpenAddress", &OpenURL::OpenAddress);
}

void OpenURL::OpenAddress(const std::string& address) const {
    if (address.starts_with("http://") || address.starts_with("https://")) {
        GetWorld().GetHost().OpenInBrowser(address);
    } else {
        // The address is left out of the message, since the one from GetCCUrl holds a credential.
        LogWarning("Only http and https addresses are opened");
    }
}

void OpenCustomerCare::Describe(Type<OpenCustomerCare>& type) {
    type.Operation("OpenCC", &OpenCustomerCare::OpenCC);
}

void OpenCustomerCare::Construct(UserProfile& profile, OnlineParameters& online, BuildSettings& build) {
    userProfile = &profile;
    parameters = &online;
    settings = &build;
}

void OpenCustomerCare::OnCreate() {
    // Needs the settings, so Construct has to run before this.
    if (settings->customerCareEndpoint.empty()) GetObject().SetActive(false);
}

std::string OpenCustomerCare::GetCCUrl() const {
    const tracking::DesktopDevicePlugin device;
    // The placeholders are numbered because the version and the credential each appear twice. An
    // argument added in the middle would shift all later numbers; add new ones at the end.
    return fmt::format(
        "{0}/redir/?from=vordrake&op={1}&country={2}&game_ver={3}&anonymous={4}&clientid={5}&user_age={6}{7}&os={8}"
        "&lg=EN&ctg=SUPPORT&extra_4={4}&extra_13={3}&extra_17={9}",
        settings->customerCareEndpoint, platform.op, device.GetCountry(), parameters->Version(),
        parameters->AnonymousCredential(), parameters->ClientId(), userProfile->data.age,
        GenderPair(userProfile->data.gender), platform.os, Base64Encode(device.GetModel()));
}

std::string OpenCustomerCare::Base64Encode(std::string_view text) {
    return ToBase64(AsBytes(text));
}

}  // namespace ossmark
