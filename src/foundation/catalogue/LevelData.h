#pragma once

#include "foundation/catalogue/Visuals.h"

namespace ossmark {

class Database;
class ODSSheet;
class VisualDatabase;
enum class DamageType;

/// One playable level: where it is played, and through its row of career_data its goals and rewards.
class LevelData {
public:
    static void Describe(Type<LevelData>& type);
    void Construct(const VisualDatabase& visualDB, const Database& db);

    [[nodiscard]] int GetIntValue(CAREER_DATA::Params param) const;
    [[nodiscard]] float GetFloatValue(CAREER_DATA::Params param) const;
    [[nodiscard]] std::optional<StringHash> GetHStringValue(CAREER_DATA::Params param) const;

    /// The kind of goal in MAIN_GOAL, SECONDARY_1 or SECONDARY_2.
    [[nodiscard]] CAREER_CONDITIONS::ID GetGoal(CAREER_DATA::Params param) const;
    /// The car that MG_CAR, S1_CAR or S2_CAR names, or none.
    [[nodiscard]] const CarVisualData* GetCar(CAREER_DATA::Params param) const;
    [[nodiscard]] const WinVisual* GetVisual(CAREER_CONDITIONS::ID type) const;

    [[nodiscard]] const SceneRef& GetLocationAsset() const { return location; }
    [[nodiscard]] const AssetRef& GetMissionAsset() const { return missionContext; }

    CAREER_MISSIONS::ID mission{};
    CAREER_DATA::ID data{};
    SceneRef location;
    AssetRef missionContext;
    LocalizedString missionName;

    /// What the goals that count one kind of enemy, booster or weapon count.
    ENEMIES_ENEMIES::ID enemyID{};
    BOOSTERS_BOOSTERS::ID boosterID{};
    DamageType weaponID{};

    /// What the goals' texts call them: the name under "enemy" takes the place of "$enemy".
    std::map<std::string, LocalizedString> names;

    /// Seconds until the next check point is placed, and for which it stays.
    float delayBetweenRespawn = 0;
    float waitTime = 0;

private:
    const VisualDatabase* visualDB = nullptr;
    const ODSSheet* sheet = nullptr;
    std::vector<WinVisual> visuals;
};

}  // namespace ossmark
