#pragma once

#include "base/Enum.h"
#include "engine/inject/Container.h"

namespace ossmark {

/// From the back to the front.
enum class UILayers { Background, Screen, Popup, Tutorial, Cheats };
OSSMARK_ENUM(UILayers, Background, Screen, Popup, Tutorial, Cheats)

/// The root of the interface, which outlives scenes: one container for each layer, and the top bar that screens share.
class UIService final : public Component, public IInitializable {
public:
    static void Describe(Type<UIService>& type);
    void Construct(Container& injected) { container = &injected; }
    void Initialize() override;

    [[nodiscard]] SceneObject& GetLayer(UILayers layer) const;

    /// Throws std::invalid_argument for a name that is no layer's.
    [[nodiscard]] SceneObject& GetLayer(std::string_view name) const;

    /// Destroys all that is on a layer, without any hooks.
    void ResetLayer(UILayers layer) { ResetLayer(GetLayer(layer)); }
    void ResetLayer(std::string_view name) { ResetLayer(GetLayer(name)); }
    void ResetLayer(SceneObject& layer);
    void ResetAllLayers();

    SceneObject& GetTopBar();
    void ReturnTopBar();

private:
    void OnDestroy() override { destroyed = true; }

    Ref<SceneObject> canvas;
    Ref<SceneObject> topbarTemplate;
    Ref<SceneObject> topbarInstance;
    Container* container = nullptr;
    bool destroyed = false;
};

}  // namespace ossmark
