#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ossmark {

class CarProvider;

enum class LooseType { TIME, DEATH };

/// A way for a mission to end before its main goal is met.
class LooseBase : public Component {
public:
    [[nodiscard]] virtual LooseType Type() const = 0;
    [[nodiscard]] virtual bool ShouldLoose() const = 0;

    /// As the sheet has it. The mission ends either way.
    bool IsFatal = false;
};

class LooseTime final : public LooseBase {
public:
    /// In every frame.
    static inline Event<LooseTime&> OnValueChange;

    LooseTime& SetUp(float seconds);

    [[nodiscard]] LooseType Type() const override { return LooseType::TIME; }
    [[nodiscard]] bool ShouldLoose() const override { return timeToLoose <= surviveTime; }
    [[nodiscard]] float GetTimeLeft() const { return std::max(0.0f, timeToLoose - surviveTime); }

    /// "02:05"
    [[nodiscard]] std::string ToString() const;

private:
    void OnFrame(float seconds) override;

    float timeToLoose = 0;
    float surviveTime = 0;
};

class LooseDeath final : public LooseBase {
public:
    void Construct(CarProvider& cars) { carProvider = &cars; }

    [[nodiscard]] LooseType Type() const override { return LooseType::DEATH; }
    [[nodiscard]] bool ShouldLoose() const override { return !isAlive; }

private:
    void OnFirstFrame() override;
    void OnDisable() override { carDied.Reset(); }
    void Watch(const SceneObject& car);

    bool isAlive = true;
    Subscription carDied;
    const CarProvider* carProvider = nullptr;
};

}  // namespace ossmark
