#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/content/BoundEvent.h"
#include "engine/content/Localization.h"
#include "engine/math/Color.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

struct Sprite;

/// A pickup with a trigger. It does not remove itself: its spawn point does.
class BoosterBase : public Component, public ITriggerListener {
public:
    /// After the booster has acted.
    static inline Event<BOOSTERS_BOOSTERS::ID> OnBoosterCollected;

    static void Describe(ossmark::Type<BoosterBase>& type);

    [[nodiscard]] virtual BOOSTERS_BOOSTERS::ID Type() const = 0;
    [[nodiscard]] virtual BOOSTERS_TYPE::ID ActionType() const = 0;

    /// Whether it may drop as a perk for this car, and whether the car has a use for it now.
    [[nodiscard]] virtual bool MeetHardConditions(const SceneObject& /*car*/) const { return true; }
    [[nodiscard]] virtual bool MeetSoftConditions(const SceneObject& /*car*/) const { return true; }

    Asset<Sprite> icon;
    LocalizedString text;
    Color color;

    /// How often it may be collected as a perk in one mission; 0 is no limit.
    int stackSize = 0;
    int amount = 0;

    Event<BoosterBase&> onCollected;
    BoundEvent<> onBoosterCollected;

protected:
    [[nodiscard]] virtual bool CanBePickuped(const SceneObject& collector) const = 0;
    virtual void DoPickup(SceneObject& collector) = 0;

private:
    void OnTriggerEnter(Collider& other) final;

    Ref<SceneObject> pickupEffect;
    std::string affectedTag = "Player";
};

}  // namespace ossmark
