#pragma once

#include "engine/inject/Installer.h"

namespace ossmark {

class FacebookManager;
class TrackingManager;

/// Binds the services that live as long as the process.
class StartupInstaller final : public Installer, public IInitializable {
public:
    static void Describe(Type<StartupInstaller>& type);

    void InstallBindings(Container& container) override;
    void Initialize() override;

    Ref<TrackingManager> trackingManagerPrefab;
    Ref<FacebookManager> facebookManagerPrefab;
};

}  // namespace ossmark
