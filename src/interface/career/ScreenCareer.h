#pragma once

#include "foundation/sheets/Sheets.h"
#include "interface/framework/UILayerComponent.h"

namespace ossmark {

class Career;
class CareerSeason;
class ConditionsPreviewContainer;
class Inventory;
class LevelData;
class RewardBlock;
class Text;
class VisualDatabase;

/// The career map, with the goals and rewards of the selected mission.
class ScreenCareer final : public UILayerComponent {
public:
    /// How far to the right of the map's anchor the selected node is put, in its own widths.
    static constexpr float SELECTION_OFFSET = 0.8f;

    static void Describe(Type<ScreenCareer>& type);
    void Construct(Career& career, VisualDatabase& catalogue, Inventory& inventory);

    [[nodiscard]] UILayers Layer() const override { return UILayers::Screen; }
    [[nodiscard]] LayerMusic Music() const override { return LayerMusic::Menu; }

    void SaveSelectedLevel();

private:
    void OnShown() override;
    void OnHide() override;

    [[nodiscard]] CareerSeason& CurrentSeason() const;
    void SetupSeason();
    void SnapToCurrentSelection();
    void OnMissionSelected(CAREER_MISSIONS::ID mission);
    void ShowRewards(const LevelData& level);

    std::vector<Ref<CareerSeason>> seasons;
    Ref<Text> missionName;
    Ref<ConditionsPreviewContainer> conditions;
    Ref<RewardBlock> rewards;
    Ref<SceneObject> missionErrorNotification;
    Ref<Text> seasonProgress;
    Career* careerProgress = nullptr;
    const VisualDatabase* visualDB = nullptr;
    Inventory* inventory = nullptr;
    Subscription missionSelected;
};

}  // namespace ossmark
