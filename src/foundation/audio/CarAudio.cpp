/*
 * Gathers events in flags and a list of kill times, and turns them into cues once per frame in
 * OnLateFrame. Several hits between two updates therefore give a single hit cue.
 */
#include "foundation/audio/CarAudio.h"

#include "enemies/unit/EnemyController.h"
#include "engine/content/Type.h"
#include "vehicle/damage/DamageReceiver.h"
#include "vehicle/driving/Wheel.h"

namespace ossmark {
namespace {

constexpr double alarmInterval = 1;

}  // namespace

void CarAudio::Describe(Type<CarAudio>& type) {
    type.Field("rampageCooldown", &CarAudio::rampageCooldown).Field("killDuration", &CarAudio::killDuration);
    type.Field("killsForRampage", &CarAudio::killsForRampage).Field("rampage", &CarAudio::rampage);
    type.Field("onDamageTakeAlarm", &CarAudio::onDamageTakeAlarm).Field("onDamageTakeHit", &CarAudio::onDamageTakeHit);
    type.Field("driftStart", &CarAudio::driftStart).Field("driftStop", &CarAudio::driftStop);
}

void CarAudio::OnCreate() {
    // Each enemy's death counts, whatever caused it.
    Listen(EnemyController::OnEnemyDied, [this](EnemyController&) { killTime.push_back(GetTime().now); });
    Listen(DamageReceiver::OnDamage, [this](DamageReceiver& receiver, auto&&...) {
        if (receiver.GetObject().tag == "Player") takenDamade = true;
    });
    Listen(Wheel::InDrift, [this] { driftContinue = true; });
}

void CarAudio::OnLateFrame(float) {
    UpdateDamage(GetTime().now);
    UpdateDrift();
    UpdateRampage(GetTime().now);
}

void CarAudio::UpdateDamage(double now) {
    if (!std::exchange(takenDamade, false)) return;
    // The hit cue has no such limit. Damage at 5.0 and 5.5 seconds raises one alarm, and damage at
    // 6.1 raises the next.
    if (now > alarmTime + alarmInterval) {
        alarmTime = now;
        onDamageTakeAlarm.Raise();
    }
    onDamageTakeHit.Raise();
}

void CarAudio::UpdateDrift() {
    if (driftContinue != inDrift) (driftContinue ? driftStart : driftStop).Raise();
    // The flag must be set anew before each update; one update without it ends the drift.
    inDrift = std::exchange(driftContinue, false);
}

void CarAudio::UpdateRampage(double now) {
    if (now <= nextRampageTime) return;
    // Old kills are dropped only once the cooldown is over, but those still within killDuration
    // then count towards the next rampage.
    std::erase_if(killTime, [&](double time) { return time < now - killDuration; });
    // With the defaults it takes a sixth kill within 3 seconds. A rampage at 20 seconds blocks the
    // next until after 35.
    if (std::ssize(killTime) <= killsForRampage) return;
    nextRampageTime = now + rampageCooldown;
    rampage.Raise();
}

}  // namespace ossmark
