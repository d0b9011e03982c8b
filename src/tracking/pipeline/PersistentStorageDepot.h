#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tracking/pipeline/StorageChain.h"

namespace ossmark::tracking {

/// Every event that was accepted and is not yet delivered, and the file that says which slots belong to which scope
/// and category. It is opened, closed and switched by one thread, and closed only while no other uses it.
class PersistentStorageDepot final : public IPersistentStorage {
public:
    static constexpr std::string_view descriptorFileName = "storage.desc";
    /// It names every slot, which takes some hundred bytes for each scope.
    static constexpr uint64_t maxDescriptorLength = 1 << 20;

    /// Opens it.
    PersistentStorageDepot(const TrackingContext& context, StorageOptions settings);
    ~PersistentStorageDepot() override { Close(); }

    [[nodiscard]] bool IsOpenned() const { return storages.has_value(); }

    /// Without a sound descriptor file every slot in the folder is adopted. An IOException when that fails too.
    void Open();
    void Close();

    /// New events go to this scope's storage. The first scope ever set is the default: it is active after each opening.
    void SetEventScope(const EventScope& scope);

    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] Value Descriptor() const override;
    void Store(const StandardEvent& event) override { storages.value().Acceptance().storage->Store(event); }
    [[nodiscard]] std::unique_ptr<IEventsProvider> GetBatchProvider() override;
    void PurgeEntireStorage() override;

private:
    [[nodiscard]] bool TryRestoreFromDescriptorFile();
    void Restore(const ValueMap& descriptor);
    void EmergencyRestore();
    void WriteDescriptorFile() const;

    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("PersistentStorageDepot");
    const StorageOptions settings;
    std::optional<StorageChain> storages;
    EventScope defaultStorageScope;
};

}  // namespace ossmark::tracking
