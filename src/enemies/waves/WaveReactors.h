#pragma once

#include "engine/scene/Component.h"

// Parts of a level that change when a wave starts whose index is at least theirs.
namespace ossmark {

/// Switches a component on or off.
class OnWaveActivateChanger final : public Component {
public:
    static void Describe(Type<OnWaveActivateChanger>& type);

private:
    void OnCreate() override;

    int waveIndex = 0;
    Ref<Component> associatedBehaviour;
    bool newEnableState = false;
};

/// Switches its object off, once.
class OnWaveDeactivator final : public Component {
public:
    static void Describe(Type<OnWaveDeactivator>& type);

private:
    void OnCreate() override;

    int deactivateMinWaveIndex = 0;
    Subscription waveStarted;
};

/// Destroys its object.
class OnWaveRemovable final : public Component {
public:
    static void Describe(Type<OnWaveRemovable>& type);

private:
    void OnCreate() override;

    int deactivateMinWaveIndex = 0;
};

}  // namespace ossmark
