#pragma once

#include "engine/scene/Component.h"
#include "online/telemetry/Sdks.h"

namespace ossmark {

/// Starts the social network's SDK and tells it whenever the application becomes active.
class FacebookManager final : public Component {
public:
    FacebookSdk sdk;

private:
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnFacebookInitialized();
};

}  // namespace ossmark
