#pragma once

#include "engine/scene/Component.h"
#include "foundation/profile/Career.h"

namespace ossmark {

class CareerLevelNode;
class CareerNode;
class ScrollView;

/// One season's page of the map. Its nodes are set up in the order of the tree, so each comes after its `from`.
class CareerSeason final : public Component {
public:
    static inline Event<CAREER_MISSIONS::ID> OnMissionSelected;

    /// Selects the first open mission without a star, or else the saved one.
    void Setup(SeasonState& savedState);

    void SetSelectedLevelId(CAREER_MISSIONS::ID id);
    [[nodiscard]] CAREER_MISSIONS::ID GetSelectedLevelId() const { return state->currentNodeId; }
    [[nodiscard]] CareerLevelNode* GetSelected() const;
    [[nodiscard]] ScrollView& GetScrollRect() const;
    void UpdateVisual();

private:
    void OnCreate() override;
    [[nodiscard]] CareerLevelNode* FindLevel(const std::function<bool(const CareerLevelNode&)>& matches) const;

    SeasonState* state = nullptr;
    std::vector<Ref<CareerNode>> careerNodes;
    Subscription nodeStateChanged;
};

}  // namespace ossmark
