#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

/// A countdown in game time, as a field of the component that hosts it. It stops with its host's object.
class CoolDown {
public:
    static void Describe(Type<CoolDown>& type);

    /// Takes the place of a countdown that is still running.
    void StartCoolDown(Component& host) { StartCoolDown(host, delay); }
    void StartCoolDown(Component& host, float seconds);

    /// The countdown ends at its next step.
    void StopTimer() { timeLeft = 0; }

    /// Ready at once, without the event.
    void Reset();

    [[nodiscard]] bool IsCoolDown() const { return isCooldown; }
    [[nodiscard]] float TimeLeft() const { return timeLeft; }

    /// Seconds.
    float delay = 1;
    bool isCooldown = false;

    /// True when a countdown starts, false when it ends.
    Event<bool> OnCoolDownChanged;

private:
    Routine StartCoolDownEnumerator(const Time& time, float seconds);

    float timeLeft = 0;
    RoutineId routine = 0;
    bool counting = false;
};

}  // namespace ossmark
