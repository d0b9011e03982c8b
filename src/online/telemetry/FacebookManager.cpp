#include "online/telemetry/FacebookManager.h"

#include "base/Log.h"

namespace ossmark {

void FacebookManager::OnFirstFrame() {
    if (sdk.isInitialized) {
        OnFacebookInitialized();
    } else {
        sdk.Initialize([this] { OnFacebookInitialized(); }, [](bool) {});
    }
}

void FacebookManager::OnApplicationPause(bool paused) {
    if (!paused && sdk.isInitialized) sdk.ActivateApp();
}

void FacebookManager::OnFacebookInitialized() {
    LogInfo("Facebook Initialized. IsLoggedIn={0}", sdk.isLoggedIn ? "True" : "False");
    sdk.ActivateApp();
}

}  // namespace ossmark
