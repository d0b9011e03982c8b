#pragma once

#include <vector>

#include "foundation/catalogue/LevelData.h"

namespace ossmark {

/// The catalogue that ties the sheets to scenes, templates, pictures and words.
class VisualDatabase {
public:
    static void Describe(Type<VisualDatabase>& type);
    void Construct(Database& db);

    /// Each gives the first entry that matches, or none.
    [[nodiscard]] const LevelData* FindLevel(CAREER_MISSIONS::ID mission) const;
    [[nodiscard]] const CarVisualData* FindCar(CARS_CARS::ID id) const;
    [[nodiscard]] const CarCardVisual* FindCarCard(CARS_CARS::ID id) const;
    [[nodiscard]] const DailyTaskVisual* FindDailyTask(TASKS_TYPES::ID type) const;

    /// Logs the car cards and daily tasks that are missing, doubled or incomplete.
    void Validate() const;

    std::vector<LevelData> levels;
    std::vector<CarVisualData> allCars;
    std::vector<CarCardVisual> carCards;
    std::vector<DailyTaskVisual> dailyTasks;
    std::vector<WinVisual> winConditions;
    Asset<Sprite> coinIcon;
    Asset<Sprite> universalCardIcon;
    AssetRef spawnPreparaator;

private:
    void ValidateCarCard(CARS_CARS::ID id) const;
    void ValidateDailyTasks() const;
};

}  // namespace ossmark
