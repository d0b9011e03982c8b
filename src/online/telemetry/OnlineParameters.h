#pragma once

#include <string>

namespace ossmark {

class Host;
struct BuildSettings;

/// Who the game and its player are to the online services.
class OnlineParameters {
public:
    static constexpr std::string_view gamespace = "vordrake";
    static constexpr std::string_view pid = "7391";
    static constexpr std::string_view kriAndroid = "62918";
    static constexpr std::string_view kriIOS = "62916";

    OnlineParameters(const BuildSettings& settings, const Host& host);

    [[nodiscard]] const std::string& Version() const;
    [[nodiscard]] std::string ClientIdAndroid() const;
    [[nodiscard]] std::string ClientIdiOS() const;

    /// The Android form, on every platform.
    [[nodiscard]] std::string ClientId() const { return ClientIdAndroid(); }
    [[nodiscard]] static std::string_view KRI() { return kriAndroid; }
    [[nodiscard]] static std::string_view Operator() { return "ZIDA"; }

    // These identify the player: never log them.
    [[nodiscard]] std::string AnonymousUserName() const;
    [[nodiscard]] std::string AnonymousPassword() const;
    [[nodiscard]] std::string AnonymousCredential() const;
    [[nodiscard]] const std::string& DeviceUniqueIdentifier() const { return deviceUniqueIdentifier; }

private:
    const BuildSettings& settings;
    const std::string deviceUniqueIdentifier;
};

}  // namespace ossmark
