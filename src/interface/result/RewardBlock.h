#pragma once

#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Text;
class UIImage;
class VisualDatabase;
struct Sprite;

class RewardItem final : public Component {
public:
    static void Describe(Type<RewardItem>& type);

    void Setup(Asset<Sprite> sprite, const std::string& text);

    Ref<UIImage> image;
    Ref<Text> counter;
};

/// A row of rewards. An id is the coins' resource id, a car's id for its cards, or 0 for cards of any car.
class RewardBlock final : public Component {
public:
    static constexpr int universalCards = 0;

    static void Describe(Type<RewardBlock>& type);
    void Construct(const VisualDatabase& catalogue) { visualDB = &catalogue; }

    RewardBlock& Reset();
    RewardBlock& AddReward(int id, int count);
    RewardBlock& Build();

    /// Shown first when above 0.
    int coinsCount = 0;

    /// Ids and amounts, in the order in which they were first added.
    std::vector<std::pair<int, int>> rewards;

private:
    void AddItem(Asset<Sprite> sprite, int amount);
    [[nodiscard]] Asset<Sprite> SpriteOf(int id) const;

    Ref<RewardItem> rewardTemplate;
    const VisualDatabase* visualDB = nullptr;
};

}  // namespace ossmark
