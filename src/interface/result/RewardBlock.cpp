/*
 * Collects rewards and shows each as an icon with an amount. Callers fill the list through
 * AddReward or directly, then call Build, which takes switched-off child items before it creates
 * new ones. Build only adds, so Reset has to come first when a block is filled again.
 */
#include "interface/result/RewardBlock.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "foundation/catalogue/VisualDatabase.h"

namespace ossmark {

void RewardItem::Describe(Type<RewardItem>& type) {
    type.Field("image", &RewardItem::image).Field("counter", &RewardItem::counter);
}

void RewardItem::Setup(Asset<Sprite> sprite, const std::string& text) {
    image->sprite = std::move(sprite);
    counter->SetText(text);
}

void RewardBlock::Describe(Type<RewardBlock>& type) {
    type.Field("rewardTemplate", &RewardBlock::rewardTemplate).Field("coinsCount", &RewardBlock::coinsCount);
}

// Items are switched off and not destroyed, which lets AddItem use them again.
RewardBlock& RewardBlock::Reset() {
    coinsCount = 0;
    rewards.clear();
    for (const auto& item : GetObject().Children()) item->SetActive(false);
    return *this;
}

// Adds up amounts of the same id: (3, 5) followed by (3, 2) leaves the single entry (3, 7). A new
// id starts at 0 at the end of the list, so both cases share the same addition.
RewardBlock& RewardBlock::AddReward(int id, int count) {
    const auto entry = std::ranges::find(rewards, id, &std::pair<int, int>::first);
    (entry == rewards.end() ? rewards.emplace_back(id, 0) : *entry).second += count;
    return *this;
}

RewardBlock& RewardBlock::Build() {
    if (coinsCount > 0) AddItem(visualDB->coinIcon, coinsCount);
    for (const auto& [id, amount] : rewards) AddItem(SpriteOf(id), amount);
    return *this;
}

void RewardBlock::AddItem(Asset<Sprite> sprite, int amount) {
    // The items that Reset switched off are the pool.
    const auto items = GetObject().Children();
    const auto spare = std::ranges::find(items, false, &SceneObject::IsActiveSelf);
    SceneObject& item =
        spare != items.end() ? **spare : GetWorld().Instantiate(rewardTemplate->GetObject(), &GetObject());
    // Switching the item on takes it out of the pool, so the next call finds another one.
    item.SetActive(true);
    item.Require<RewardItem>().Setup(std::move(sprite), std::to_string(amount));
}

// The two special ids are tested before the id is read as a car's. An id without a card gives a
// null sprite.
Asset<Sprite> RewardBlock::SpriteOf(int id) const {
    if (id == static_cast<int>(RESOURCES_RESOURCES::ID::SOFT_CURRENCY)) return visualDB->coinIcon;
    if (id == universalCards) return visualDB->universalCardIcon;
    const CarCardVisual* card = visualDB->FindCarCard(static_cast<CARS_CARS::ID>(id));
    return card ? card->carSprite : nullptr;
}

}  // namespace ossmark
