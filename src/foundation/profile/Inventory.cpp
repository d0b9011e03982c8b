#include "foundation/profile/Inventory.h"

#include "foundation/save/SaveManager.h"

namespace ossmark {

void Inventory::Construct(TrackingManager& tracker, SaveManager& saveManager, Database& db) {
    cars.Construct(saveManager, tracker, db);
    currencies.Construct(saveManager, tracker, db);
    stars.Construct(saveManager, tracker, db);
    saveManager.RegisterChunk(*this);
}

void Inventory::Write(SaveObject& writer) const {
    currencies.Write(writer);
    cars.Write(writer);
    stars.Write(writer);
}

void Inventory::Read(const SaveObject& reader, int version) {
    currencies.Read(reader, version);
    cars.Read(reader, version);
    stars.Read(reader, version);
}

void Inventory::FirstLaunch() {
    currencies.FirstLaunch();
    cars.FirstLaunch();
    stars.FirstLaunch();
}

}  // namespace ossmark
