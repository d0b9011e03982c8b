#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ossmark {

class OnlineParameters;
class UserProfile;
struct BuildSettings;

/// Opens an address in the system's browser; any but an http or https one is refused with a warning.
class OpenURL : public Component {
public:
    static void Describe(Type<OpenURL>& type);
    void Open() const { OpenAddress(url); }
    void OpenAddress(const std::string& address) const;

    std::string url;
};

/// Opens the support page, and hides its object when the build has none.
class OpenCustomerCare final : public OpenURL {
public:
    static void Describe(Type<OpenCustomerCare>& type);
    void Construct(UserProfile& profile, OnlineParameters& online, BuildSettings& build);

    void OpenCC() const { OpenAddress(GetCCUrl()); }

    /// Holds the player's credential: never log it.
    [[nodiscard]] std::string GetCCUrl() const;
    static std::string Base64Encode(std::string_view text);

private:
    void OnCreate() override;

    const UserProfile* userProfile = nullptr;
    const OnlineParameters* parameters = nullptr;
    const BuildSettings* settings = nullptr;
};

}  // namespace ossmark
