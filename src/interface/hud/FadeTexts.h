/*
 * Declares one animated number and a group that feeds several of them from a single value of a
 * unit. The final classes differ only in the source and direction they pass to the group's
 * constructor, so damage, healing and both shield directions share the same code.
 */
#pragma once

#include "interface/hud/UIBarsHolder.h"

namespace ossmark {

class Rect;
class Text;
class UIImage;

/// A number that grows out to its place, stays, and sinks away.
class UIFadeDamageText final : public Component {
public:
    // Launch enters at FADE_IN from any state, and OnFrame steps onward to IDLE as each stage's
    // time runs out.
    enum class State { IDLE, FADE_IN, HOLD, FADE_OUT };

    static void Describe(Type<UIFadeDamageText>& type);

    void Launch(const std::string& number);
    // Restarts the stage timer and redraws at once. Asking an idle text to become idle does
    // nothing.
    void SwitchState(State next);
    [[nodiscard]] bool IsIdle() const { return state == State::IDLE; }

    float fadeinTime = 0.3f;
    float holdTime = 0.3f;
    float fadeoutTime = 0.5f;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void Draw();
    void UpdateText(float alpha, Vec2 position, float scale);

    State state = State::IDLE;
    float timer = 0;
    // The position set in content, read in OnCreate; the fades are computed from it.
    Vec2 targetPos{0};
    Ref<Text> text;
    Ref<Rect> rect;
    // Optional background, faded together with the text.
    Ref<UIImage> back;
};

/// Launches its children in turn for the changes, in one direction, of a unit's health or shield.
class UIFadeTextGroup : public UnitWidget {
protected:
    enum class Source { Health, Shield };
    enum class Change { Loss, Gain };

    UIFadeTextGroup(Source source, Change change) : source(source), change(change) {}

private:
    void OnCreate() override;
    void Watch(const SceneObject* unit) override;
    [[nodiscard]] std::string TextOf(float delta) const;
    void OnValue(float value, float fraction);

    const Source source;
    const Change change;
    std::vector<UIFadeDamageText*> hpTexts;
    size_t lastHPIDX = 0;
    // The value at the last change in either direction, read afresh when the watched unit changes
    // so that its first number is a true difference.
    float lastHP = 0;
    Subscription valueChanged;
};

class UIDamageText final : public UIFadeTextGroup {
public:
    UIDamageText() : UIFadeTextGroup(Source::Health, Change::Loss) {}
};

class UIHealText final : public UIFadeTextGroup {
public:
    UIHealText() : UIFadeTextGroup(Source::Health, Change::Gain) {}
};

class UIShieldText final : public UIFadeTextGroup {
public:
    UIShieldText() : UIFadeTextGroup(Source::Shield, Change::Loss) {}
};

class UIShieldUpText final : public UIFadeTextGroup {
public:
    UIShieldUpText() : UIFadeTextGroup(Source::Shield, Change::Gain) {}
};

}  // namespace ossmark
