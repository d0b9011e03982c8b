#pragma once

#include "engine/inject/Installer.h"

namespace ossmark {

/// Opens the garage's first screen: the main menu on the first visit, the career map on every later one.
class GarageInstaller final : public Installer, public IInitializable {
public:
    void InstallBindings(Container& container) override { container.BindInstance(*this); }
    void Initialize() override;

private:
    void AddLevelUI(Container& container);
    void CheckAgeGate(Container& container);
};

}  // namespace ossmark
