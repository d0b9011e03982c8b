#pragma once

#include "engine/inject/Installer.h"

namespace ossmark {

class SaveManager;

/// Binds the services that live as long as the process.
class StartupInstaller final : public Installer, public IInitializable {
public:
    static void Describe(Type<StartupInstaller>& type);

    void InstallBindings(Container& container) override;
    void Initialize() override;

private:
    void BindSave(Container& container);

    Ref<SaveManager> saveManagerPrefab;
};

}  // namespace ossmark
