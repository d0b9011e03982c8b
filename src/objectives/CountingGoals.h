#pragma once

#include "objectives/WinBase.h"

// The goals that count what the game's events report.
namespace ossmark {

class CarProvider;
class EnemyContainer;
class UIControlPointPointer;
class UIService;
enum class DamageType;

/// Metres driven.
class WinDistance final : public WinBase {
    void OnFirstFrame() override;
};

/// Seconds survived.
class WinTime final : public WinBase {
    void OnFrame(float seconds) override { Count(seconds); }
};

/// As the main goal it also points at the closest enemy.
class WinKillEnemies final : public WinBase {
public:
    void Construct(UIService& ui, EnemyContainer& enemies, CarProvider& cars);

private:
    void OnFirstFrame() override;
    void OnFrame(float seconds) override;

    Ref<UIControlPointPointer> pointer;
    const UIService* uiService = nullptr;
    const EnemyContainer* enemyContainer = nullptr;
    const CarProvider* carProvider = nullptr;
};

class WinKillEnemyType final : public WinBase {
    void SetUp(const LevelData& level) override;
    void OnFirstFrame() override;

    ENEMIES_ENEMIES::ID type{};
};

/// The two kinds of ramming count as each other.
class WinKillWeaponType final : public WinBase {
    void SetUp(const LevelData& level) override;
    void OnFirstFrame() override;

    DamageType weaponType{};
};

class WinPickupBooster final : public WinBase {
    void SetUp(const LevelData& level) override;
    void OnFirstFrame() override;

    BOOSTERS_BOOSTERS::ID boosterType{};
};

/// 1 until the car's hit points first change.
class WinUntouchable final : public WinBase {
public:
    void Construct(CarProvider& cars) { carProvider = &cars; }

    [[nodiscard]] std::string GetProgressText() const override;
    [[nodiscard]] std::string GetResultText() const override { return GetProgressText(); }
    [[nodiscard]] float GetProgressValue() const override { return currentValue; }
    [[nodiscard]] std::string FillProgressText(const LocalizedString& text,
                                               const std::optional<std::string>& parameter) const override;

private:
    void SetUp(const LevelData&) override { Goal = 1; }
    void OnFirstFrame() override;

    const CarProvider* carProvider = nullptr;
};

}  // namespace ossmark
