/*
 * Defines one interface for spawn conditions and the concrete rules behind it. A user calls
 * OnStart, asks IsConditionReached as often as it likes, and calls PostSpawnAction after a spawn
 * so that the condition can begin again. Some conditions listen to game events and remember what
 * they saw, others measure when asked, and the mixes combine further conditions and pass the start
 * and spawn calls on to them.
 */
#pragma once

#include "enemies/CoolDown.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Camera;
class CarProvider;
class EnemyController;
class EnemySpawnPreparator;

// Each value is returned by one concrete class below. The numbers follow from the order, so a
// value inserted in the middle shifts those after it.
enum class SpawnConditionType {
    Instant,
    Timer,
    EnemiesAlive,
    EnemiesKilled,
    InPlayerDistance,
    OutOfPlayerDistance,
    MixOr,
    MixAnd,
    WaveStrated,
    AssociateEnemyDied,
    InCameraView,
};

/// Decides when a spawner, a spawn point or a guard point may spawn.
class SpawnConditionBase : public Component {
public:
    [[nodiscard]] virtual SpawnConditionType GetConditionType() const = 0;

    /// Called by whatever uses the condition, before it first asks.
    virtual void OnStart() { isEventInvoked = false; }
    // Sets the flag only. It does not make IsConditionReached true, which each class answers from
    // its own state.
    virtual void OnConditionReach() { isEventInvoked = true; }
    [[nodiscard]] virtual bool IsConditionReached() const = 0;
    // Overrides that still want the flag cleared call this version first, or clear it themselves
    // as the timer does.
    virtual void PostSpawnAction() { isEventInvoked = false; }

    // Records that OnConditionReach ran since the last start or spawn. No IsConditionReached here
    // reads it.
    bool isEventInvoked = false;
};

/// Holds until the first spawn, which destroys its object.
class SpawnConditionInstant final : public SpawnConditionBase {
public:
    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::Instant; }
    // Replaces the base version, so the flag is set from the start instead of cleared.
    void OnStart() override { OnConditionReach(); }
    [[nodiscard]] bool IsConditionReached() const override { return !isSpawned; }
    void PostSpawnAction() override;

private:
    // Never goes back to false, so even another OnStart does not make the condition hold again.
    bool isSpawned = false;
};

// Holds while its delay is not running. Both the start and each spawn begin the delay anew, so it
// also spaces out repeated spawns.
class SpawnConditionTimer final : public SpawnConditionBase {
public:
    static void Describe(Type<SpawnConditionTimer>& type);

    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::Timer; }
    void OnStart() override { Restart(); }
    [[nodiscard]] bool IsConditionReached() const override { return !delay.IsCoolDown(); }
    void PostSpawnAction() override { Restart(); }

private:
    void OnFirstFrame() override;
    void Restart();

    CoolDown delay;
};

/// Holds while at most so many enemies are alive.
class SpawnConditionEnemiesAlive final : public SpawnConditionBase {
public:
    static void Describe(Type<SpawnConditionEnemiesAlive>& type);

    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::EnemiesAlive; }
    [[nodiscard]] bool IsConditionReached() const override {
        // std::ssize is signed, so the comparison with the int limit stays signed too. With a
        // limit of 2, two living enemies still allow a spawn and three do not.
        return isReady && std::ssize(enemiesAlive) <= enemiesAliveCondition;
    }

private:
    void OnFirstFrame() override;

    int enemiesAliveCondition = 0;

    /// Not a mere count: a full pool hands out a living enemy again, which then dies once for two spawns.
    std::vector<const EnemyController*> enemiesAlive;
    // Until the first frame the empty list would pass for no living enemies and let a spawn
    // through too early.
    bool isReady = false;
};

/// Holds once so many enemies have died since the last spawn.
class SpawnConditionEnemiesKilled final : public SpawnConditionBase {
public:
    static void Describe(Type<SpawnConditionEnemiesKilled>& type);

    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::EnemiesKilled; }
    // With 3 required, the third death makes it true and it stays so until PostSpawnAction. A
    // requirement of 0 holds as soon as the condition is ready.
    [[nodiscard]] bool IsConditionReached() const override { return isReady && killedCount >= killedRequiredCount; }
    void PostSpawnAction() override;

private:
    void OnFirstFrame() override;

    int killedRequiredCount = 0;
    // Deaths beyond the required number are not carried over: five deaths with 3 required still
    // restart from 0 after the spawn.
    int killedCount = 0;
    bool isReady = false;
};

/// Neither distance condition holds while there is no car.
class SpawnConditionOutPlayerDistance : public SpawnConditionBase {
public:
    static void Describe(Type<SpawnConditionOutPlayerDistance>& type);
    // Must be called before the condition is first asked, since IsCar uses the provider without
    // checking it.
    void Construct(CarProvider& cars) { carProvider = &cars; }

    [[nodiscard]] SpawnConditionType GetConditionType() const override {
        return SpawnConditionType::OutOfPlayerDistance;
    }
    [[nodiscard]] bool IsConditionReached() const override { return IsCar(true); }
    [[nodiscard]] int DistanceRequired() const { return distanceRequired; }

protected:
    // Tells whether the car is on the given side of the distance, after invertResult has been
    // applied.
    [[nodiscard]] bool IsCar(bool outside) const;

private:
    bool invertResult = false;
    int distanceRequired = 0;
    const CarProvider* carProvider = nullptr;
};

// Shares the settings and the measuring of its base and only asks for the other side. While there
// is a car, it gives the same answer as the base class with the opposite invertResult.
class SpawnConditionInPlayerDistance final : public SpawnConditionOutPlayerDistance {
public:
    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::InPlayerDistance; }
    [[nodiscard]] bool IsConditionReached() const override { return IsCar(false); }
};

// Treats its members as one condition. After a spawn every remaining member is told, not only the
// one that allowed it, so a timer inside a mix restarts each time.
class SpawnConditionMix : public SpawnConditionBase {
public:
    static void Describe(Type<SpawnConditionMix>& type);

    void OnStart() override;
    void PostSpawnAction() override;

protected:
    // True if at least one member's answer equals `reached`. An empty reference answers false, so
    // it matches AnyIs(false).
    [[nodiscard]] bool AnyIs(bool reached) const;

private:
    std::vector<Ref<SpawnConditionBase>> conditions;
};

// Holds when at least one member does, so an empty list never holds.
class SpawnConditionMixOr final : public SpawnConditionMix {
public:
    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::MixOr; }
    [[nodiscard]] bool IsConditionReached() const override { return AnyIs(true); }
};

// Holds when no member fails, so an empty list always holds. A SpawnConditionInstant among the
// members allows one spawn only, because it counts as failed from then on.
class SpawnConditionMixAnd final : public SpawnConditionMix {
public:
    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::MixAnd; }
    [[nodiscard]] bool IsConditionReached() const override { return !AnyIs(false); }
};

// Holds from the start of the given wave. A spawn does not clear it, so it can allow any number of
// spawns.
class SpawnConditionWaveStarted final : public SpawnConditionBase {
public:
    static void Describe(Type<SpawnConditionWaveStarted>& type);

    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::WaveStrated; }
    [[nodiscard]] bool IsConditionReached() const override { return isReached; }

private:
    void OnFirstFrame() override;

    int waveNumber = 0;
    // Stays false until a wave starts after the first frame, even for a waveNumber of 0.
    bool isReached = false;
};

/// Holds while neither its enemy nor its marker is out.
class SpawnConditionAssociateEnemyDied final : public SpawnConditionBase {
public:
    static void Describe(Type<SpawnConditionAssociateEnemyDied>& type);

    [[nodiscard]] SpawnConditionType GetConditionType() const override {
        return SpawnConditionType::AssociateEnemyDied;
    }
    [[nodiscard]] bool IsConditionReached() const override;

    /// Each takes the other's place.
    void SetupAssociatedEnemy(EnemyController* enemy);
    // Keeps the condition from holding during the warning, before there is an enemy to watch,
    // unless invertResult is set.
    void SetupAssociatedPreparator(EnemySpawnPreparator* marker);

private:
    bool invertResult = false;
    // Typed as Component so that one field can hold either an enemy or a marker. Empty means that
    // neither is out.
    Ref<Component> associated;
    // Filled only while an enemy is associated.
    Subscription despawned;
};

// Tests the single point of its object's position, so a large thing around that point may be
// partly visible while the condition says it is not.
class SpawnConditionInCameraView final : public SpawnConditionBase {
public:
    static void Describe(Type<SpawnConditionInCameraView>& type);

    [[nodiscard]] SpawnConditionType GetConditionType() const override { return SpawnConditionType::InCameraView; }
    void OnStart() override;
    [[nodiscard]] bool IsConditionReached() const override;

private:
    bool invertResult = false;
    // Looked up once in OnStart. If it is empty, each question looks for the main camera again.
    Ref<Camera> usedCamera;
};

}  // namespace ossmark
