/*
 * Widgets that each show one component of the unit their holder follows. They get that unit
 * through Watch, which UnitWidget calls on creation and on every change of target.
 */
#pragma once

#include "interface/hud/UIBarsHolder.h"

namespace ossmark {

class BuffContainer;
class Slider;
class Text;
class UIImage;

/// Health, with a trail that shows what was just lost or is being restored.
class UIHealthBar final : public UnitWidget {
public:
    static void Describe(Type<UIHealthBar>& type);

private:
    void Watch(const SceneObject* unit) override;
    void OnEnable() override { Reinitialize(); }
    void OnFrame(float seconds) override;
    void Reinitialize();
    void OnHealthChanged(float points);
    void DrawFills();

    Ref<SceneObject> visual;
    Ref<UIImage> hpBar, hpRestore, hpDamage;
    // Optional: the bar works without a text.
    Ref<Text> hpText;
    float fillDelay = 0.3f;
    // A duration in seconds, despite the name: a larger value makes the trail slower. It must not
    // be zero, as the animation divides by it.
    float fillSpeed = 0.5f;
    bool isVisibleFull = false;

    // Seconds since the last change; from fillDelay + fillSpeed on, the animation rests.
    float lastChangeTime = 0;
    float fillTarget = 1;
    float fillCurrent = 1;
    Ref<Health> health;
    Subscription healthChanged;
};

// Hidden while the unit has no shield or the shield is empty.
class UIShieldBar final : public UnitWidget {
public:
    static void Describe(Type<UIShieldBar>& type);

private:
    void Watch(const SceneObject* unit) override;

    Ref<Slider> slider;
    Subscription amountChanged;
};

/// The time left of a damage booster.
class UIQuadDamageBar final : public UnitWidget {
public:
    static void Describe(Type<UIQuadDamageBar>& type);

private:
    void Watch(const SceneObject* unit) override;
    void OnFrame(float seconds) override;

    Ref<Slider> slider;
    Ref<BuffContainer> buffContainer;
};

}  // namespace ossmark
