#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// Turns what happens to the player's car into cues: damage, drifts and kill streaks. Times are game seconds.
class CarAudio final : public Component {
public:
    static void Describe(Type<CarAudio>& type);

    float rampageCooldown = 15;
    float killDuration = 3;

    /// A rampage takes more kills than this within `killDuration`.
    int killsForRampage = 5;

    BoundEvent<> onDamageTakeAlarm;
    BoundEvent<> onDamageTakeHit;
    BoundEvent<> driftStart;
    BoundEvent<> driftStop;
    BoundEvent<> rampage;

private:
    void OnCreate() override;
    void OnLateFrame(float seconds) override;
    void UpdateDamage(double now);
    void UpdateDrift();
    void UpdateRampage(double now);

    std::vector<double> killTime;
    double nextRampageTime = 0;
    double alarmTime = 0;
    bool takenDamade = false;
    bool driftContinue = false;
    bool inDrift = false;
};

}  // namespace ossmark
