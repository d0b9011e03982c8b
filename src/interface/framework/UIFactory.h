#pragma once

#include "engine/content/Asset.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

/// Makes screens and popups from "Screens/<type>.prefab", or from the template at an address. What it gives is
/// injected, and on no layer until its Show.
class UIFactory {
public:
    UIFactory(Container& diContainer, World& world) : diContainer(diContainer), world(world) {}

    /// None when there is no such template.
    template <std::derived_from<UILayerComponent> T>
    T* Create() {
        return dynamic_cast<T*>(CreateNamed(TypeName<T>()));
    }
    UILayerComponent* Create(const UILayerComponent& like);
    /// From the template at the address, which may lie outside "Screens/".
    UILayerComponent* Create(const AssetRef& address);

    /// Creates and shows one whose template has to exist.
    template <std::derived_from<UILayerComponent> T>
    T& Open() {
        return static_cast<T&>(OpenNamed(TypeName<T>()));
    }

    [[nodiscard]] SceneObject* LoadAsset(std::string_view typeName) const;

private:
    [[nodiscard]] SceneObject* LoadAt(const std::string& address) const;
    UILayerComponent* CreateAt(const std::string& address);
    UILayerComponent* CreateNamed(std::string_view typeName);
    UILayerComponent& OpenNamed(std::string_view typeName);

    Container& diContainer;
    World& world;
};

}  // namespace ossmark
