#pragma once

#include "engine/content/Asset.h"
#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Input;
class UIFactory;
class UILayerComponent;

/// Opens a screen or popup, whose template is not read before then.
class UIOpenComponent final : public Component {
public:
    static void Describe(Type<UIOpenComponent>& type);
    void Construct(UIFactory& factory) { uiFactory = &factory; }
    void Open();

    AssetRefTo<UILayerComponent> uiToOpen;

private:
    UIFactory* uiFactory = nullptr;
};

/// Answers the back key while its screen or popup is the top one.
class BackButton final : public Component {
public:
    static void Describe(Type<BackButton>& type);
    void Construct(Input& injected) { input = &injected; }

    BoundEvent<> onBackButtonClick;

private:
    void OnEnable() override;
    void OnFrame(float seconds) override;

    Input* input = nullptr;
    bool pressed = false;
};

}  // namespace ossmark
