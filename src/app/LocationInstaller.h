#pragma once

#include "engine/inject/Installer.h"

namespace ossmark {

/// Binds a location's factories and places the career's current mission in it.
class LocationInstaller final : public Installer, public IInitializable {
public:
    static void Describe(Type<LocationInstaller>& type);

    void InstallBindings(Container& container) override;
    void Initialize() override;
};

}  // namespace ossmark
