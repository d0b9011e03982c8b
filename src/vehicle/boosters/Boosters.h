/*
 * Defines the boosters as small classes over BoosterBase, which runs the pickup and calls their
 * overrides. Three intermediate bases fix the action type, and each concrete booster adds its ID,
 * its test of the collector and its effect. Hard and soft conditions are overridden where a
 * booster suits certain cars or a certain state; the others keep the base's answer of true.
 */
#pragma once

#include "vehicle/boosters/BoosterBase.h"

namespace ossmark {

// ActionType is final here, so a booster's action type follows from the base it is derived from.
class BoosterInstant : public BoosterBase {
public:
    [[nodiscard]] BOOSTERS_TYPE::ID ActionType() const final { return BOOSTERS_TYPE::ID::INSTANT; }
};

// Holds no timer itself; the buff that the booster applies keeps the time.
class BoosterTemporary : public BoosterBase {
public:
    [[nodiscard]] BOOSTERS_TYPE::ID ActionType() const final { return BOOSTERS_TYPE::ID::TEMPORARY; }
};

// The effects are written into the collector's turret with nothing here to undo them. These
// boosters work with their own fields or a fixed value and do not read `amount`.
class BoosterPermanent : public BoosterBase {
public:
    [[nodiscard]] BOOSTERS_TYPE::ID ActionType() const final { return BOOSTERS_TYPE::ID::PERMANENT; }
};

/// Multiplies the damage by `amount` for ten seconds.
class BoosterDamage final : public BoosterTemporary {
public:
    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::DAMAGE; }

private:
    [[nodiscard]] bool CanBePickuped(const SceneObject& collector) const override;
    void DoPickup(SceneObject& collector) override;
};

// Heals by `amount`.
class BoosterHealthPack final : public BoosterInstant {
public:
    static void Describe(ossmark::Type<BoosterHealthPack>& type);

    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::HEALTH; }
    [[nodiscard]] bool MeetSoftConditions(const SceneObject& car) const override;

private:
    [[nodiscard]] bool CanBePickuped(const SceneObject& collector) const override;
    void DoPickup(SceneObject& collector) override;

    // A share of full health, read by MeetSoftConditions alone. A car at 0.85 gets no drop for it
    // but may still collect a pack that is already there.
    float healthToSpawn = 0.8f;
};

// Restores the shield by `amount`. The pickup methods are final, so a variant differs through
// Overflows and its ID.
class BoosterShield : public BoosterInstant {
public:
    static void Describe(ossmark::Type<BoosterShield>& type);

    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::SHIELD; }
    [[nodiscard]] bool MeetSoftConditions(const SceneObject& car) const final;

private:
    [[nodiscard]] bool CanBePickuped(const SceneObject& collector) const final;
    void DoPickup(SceneObject& collector) final;
    // Read both when the pickup is tested and when it acts; true lets a full shield accept the
    // booster.
    [[nodiscard]] virtual bool Overflows() const { return false; }

    // Also holds for BoosterShieldShard: at 0.95 its soft condition fails, although the shard
    // could be collected.
    float shieldToSpawn = 0.9f;
};

/// Adds to the shield even when that is full.
class BoosterShieldShard final : public BoosterShield {
public:
    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::SHIELD_SHARD; }

private:
    [[nodiscard]] bool Overflows() const override { return true; }
};

// Raises the perk damage of the first Turret found among the collector's children.
class BoosterAttackUp final : public BoosterPermanent {
public:
    static void Describe(ossmark::Type<BoosterAttackUp>& type);

    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::ATK_UP; }

private:
    [[nodiscard]] bool CanBePickuped(const SceneObject& collector) const override;
    void DoPickup(SceneObject& collector) override;

    // Added to perkDamage at each pickup, despite its name.
    float attackMultiplier = 0.5f;
};

// Changes the shot speed of the turret step by step, each pickup building on the last result.
class BoosterAttackSpeedUp final : public BoosterPermanent {
public:
    static void Describe(ossmark::Type<BoosterAttackSpeedUp>& type);

    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::ATK_SPEED_UP; }

private:
    [[nodiscard]] bool CanBePickuped(const SceneObject& collector) const override;
    void DoPickup(SceneObject& collector) override;

    // The divisor for the turret's ShotSpeed; 1 changes nothing, and values between 0 and 1 raise
    // it.
    float speedup = 1.5f;
};

// Switches the machine gun's damage type to FIRE_BULLET.
class BoosterFireBullets final : public BoosterPermanent {
public:
    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::FIRE_BULLETS; }
    [[nodiscard]] bool MeetHardConditions(const SceneObject& car) const override;

private:
    [[nodiscard]] bool CanBePickuped(const SceneObject& collector) const override;
    void DoPickup(SceneObject& collector) override;
};

// Gives the spread rocket turret more rockets; a collector without that turret cannot pick it up.
class BoosterMoreMissles final : public BoosterPermanent {
public:
    static void Describe(ossmark::Type<BoosterMoreMissles>& type);

    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::MISSILES; }
    [[nodiscard]] bool MeetHardConditions(const SceneObject& car) const override;

private:
    [[nodiscard]] bool CanBePickuped(const SceneObject& collector) const override;
    void DoPickup(SceneObject& collector) override;

    // Content sets this under the same spelling, so a rename must cover the string in Describe
    // too.
    int amontToAdd = 2;
};

/// The mission's objectives pay for it.
class BoosterCurrencyPack final : public BoosterInstant {
public:
    [[nodiscard]] BOOSTERS_BOOSTERS::ID Type() const override { return BOOSTERS_BOOSTERS::ID::CURRENCY; }

private:
    // Needs no component, so the tag test in BoosterBase is the one thing that can refuse a
    // collector.
    [[nodiscard]] bool CanBePickuped(const SceneObject& /*collector*/) const override { return true; }
    // Empty because the collector itself gains nothing; the events raised after it still announce
    // the pickup.
    void DoPickup(SceneObject& /*collector*/) override {}
};

}  // namespace ossmark
