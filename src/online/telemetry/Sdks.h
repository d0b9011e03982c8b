#pragma once

#include <functional>
#include <string>

// The desktop has no attribution or social-network SDK. These layers keep what they are told and send nothing.
namespace ossmark {

struct AttributionSdk {
    void SetCustomUserId(std::string id) { customUserId = std::move(id); }
    void Initialize() { isInitialized = true; }

    std::string customUserId;
    bool isInitialized = false;
};

struct FacebookSdk {
    /// The second handler would hear when the SDK covers the game, which this one never does.
    void Initialize(const std::function<void()>& onComplete, const std::function<void(bool)>& /*onHide*/) {
        isInitialized = true;
        onComplete();
    }

    void ActivateApp() { ++activations; }

    bool isInitialized = false;
    bool isLoggedIn = false;
    int activations = 0;
};

}  // namespace ossmark
