#pragma once

#include <optional>

#include "engine/scene/ObjectPool.h"

namespace ossmark {

class CarProvider;
class DamageReceiver;
class Destroyable;
class HidenOutRangeObject;
enum class DamageType;

class ITargetSearcher {
public:
    [[nodiscard]] virtual SceneObject* GetTarget() const = 0;

protected:
    ~ITargetSearcher() = default;
};

class PlayerTargetSearcher final : public ITargetSearcher {
public:
    explicit PlayerTargetSearcher(const CarProvider& carProvider) : carProvider(carProvider) {}
    [[nodiscard]] SceneObject* GetTarget() const override;

private:
    const CarProvider& carProvider;
};

/// The root of an enemy: knows its target and its home, and announces its spawning, its hits and its death.
class EnemyController final : public Component, public IPoolable {
public:
    /// Before the enemy's level is applied.
    static inline Event<EnemyController&> OnEnemySpawned;
    static inline Event<EnemyController&> OnEnemyDied;
    static inline Event<EnemyController&, float, DamageType> OnEnemyHit;

    static void Describe(Type<EnemyController>& type);
    void Construct(CarProvider& carProvider);

    void OnSpawn() override;
    void OnDespawn() override {}

    /// The player's car, if there is one.
    [[nodiscard]] SceneObject* Target() const { return searcher ? searcher->GetTarget() : nullptr; }
    [[nodiscard]] bool HasTarget() const { return Target() != nullptr; }

    /// The limits count as inside. False without a target.
    [[nodiscard]] bool IsTargetInDistance(float most) const { return IsTargetBetween({0, most}); }
    [[nodiscard]] bool IsTargetInDistance(float least, float most) const { return IsTargetBetween({least, most}); }
    [[nodiscard]] bool IsTargetBetween(const Vec2& leastAndMost) const;
    void LookAtTarget();

    [[nodiscard]] float GetDistanceToStartPosition() const;
    [[nodiscard]] bool IsOutOfRunDistance() const { return GetDistanceToStartPosition() > runDistance; }

    [[nodiscard]] float SpotDistance() const { return spotDistance; }
    [[nodiscard]] float RunDistance() const { return runDistance; }
    [[nodiscard]] const Vec3& StartPosition() const { return startPosition; }

    /// What the player's weapons aim at.
    [[nodiscard]] SceneObject& TargetHolder() const { return targetHolder ? *targetHolder : GetObject(); }
    [[nodiscard]] DamageReceiver& Receiver() const { return *damageReceiver; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDie(float overkill);

    float spotDistance = 10;
    float runDistance = 10;
    Ref<SceneObject> targetHolder;

    std::optional<PlayerTargetSearcher> searcher;
    Vec3 startPosition{0};
    Ref<DamageReceiver> damageReceiver;
    Ref<Destroyable> destroyable;
    Ref<HidenOutRangeObject> hideComponent;
};

}  // namespace ossmark
