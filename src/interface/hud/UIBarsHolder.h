#pragma once

#include "engine/scene/ObjectPool.h"

namespace ossmark {

class Health;
class ScreenHUD;
class UIFadeDamageText;
class UIService;

/// Keeps a unit's bars and numbers above it on the screen.
class UIBarsHolder final : public Component, public IPoolable {
public:
    static void Describe(Type<UIBarsHolder>& type);

    [[nodiscard]] SceneObject* Target() const { return target.Get(); }
    void Retarget(SceneObject* unit);

    /// A dismissed holder goes back to its pool once its last number has faded.
    void SetDismissed(bool value) { dismissed = value; }
    [[nodiscard]] bool IsDismissed() const { return dismissed; }

    void OnSpawn() override { dismissed = false; }
    void OnDespawn() override { Retarget(nullptr); }

    Event<SceneObject*> OnTargetChanged;

private:
    void OnCreate() override;
    void OnLateFrame(float seconds) override;
    void UpdatePosition();

    /// Above the target, on a canvas 1080 high. The world looks larger on a taller one, and this grows with it.
    float offset = 0;
    Ref<SceneObject> target;
    std::vector<UIFadeDamageText*> numbers;
    bool dismissed = false;
};

/// Something in a holder that shows a component of the holder's target.
class UnitWidget : public Component {
protected:
    void OnCreate() override;

    /// There may be no unit.
    virtual void Watch(const SceneObject* unit) = 0;

    Ref<UIBarsHolder> parent;
};

/// Gives its unit bars for as long as it is enabled.
class UIHPBarCreator final : public Component {
public:
    static void Describe(Type<UIHPBarCreator>& type);
    void Construct(UIService& service) { uiService = &service; }

private:
    void OnFirstFrame() override;
    void OnEnable() override { ShowHolder(true); }
    void OnDisable() override { ShowHolder(false); }
    void ShowHolder(bool shown);

    Ref<UIBarsHolder> hpBarRef;
    bool isMain = false;
    Ref<UIBarsHolder> hpBarHolder;
    UIService* uiService = nullptr;
};

/// Gives its enemy a bar from the HUD's pool while it is hurt.
class UISecondaryHPBarCreator final : public Component {
public:
    void Construct(UIService& service) { uiService = &service; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHealthChanged(const Health& health);
    void LetGo();

    Ref<UIBarsHolder> hpBarHolder;
    Ref<ScreenHUD> HUD;
    Subscription retargeted;
    UIService* uiService = nullptr;
};

}  // namespace ossmark
