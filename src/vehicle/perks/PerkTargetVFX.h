#pragma once

#include "engine/scene/Component.h"
#include "foundation/sheets/Sheets.h"
#include "vehicle/buffs/BuffBase.h"

namespace ossmark {

/// An effect on the car that shows when a booster of its type is collected, until its particles or its buff end.
class PerkTargetVFX final : public Component {
public:
    static void Describe(Type<PerkTargetVFX>& description);

    /// For the car's BuffContainer to call.
    void OnBuffFinished(ValuesTypes buff);

private:
    void OnFirstFrame() override;

    BOOSTERS_BOOSTERS::ID type = BOOSTERS_BOOSTERS::ID::SHIELD;
};

}  // namespace ossmark
