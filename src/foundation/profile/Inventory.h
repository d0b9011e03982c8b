#pragma once

#include "foundation/profile/Cars.h"
#include "foundation/profile/Currencies.h"
#include "foundation/profile/Stars.h"

namespace ossmark {

/// What the player owns. Its three parts are saved as one chunk, and report every income and spending to tracking.
class Inventory final : public ISaveable {
public:
    void Construct(TrackingManager& tracker, SaveManager& saveManager, Database& db);

    [[nodiscard]] Chunks Type() const override { return Chunks::INVENTORY; }
    void Write(SaveObject& writer) const override;
    void Read(const SaveObject& reader, int version) override;
    void FirstLaunch() override;

    Currencies currencies;
    Stars stars;
    Cars cars;
};

}  // namespace ossmark
