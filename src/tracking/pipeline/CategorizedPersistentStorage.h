#pragma once

#include <map>
#include <memory>

#include "tracking/core/storage/PersistentStorage.h"

namespace ossmark::tracking {

enum class StorageCategory { Prioritized = 0, Normal = 1, Batchable = 2 };
OSSMARK_ENUM(StorageCategory, Prioritized, Normal, Batchable)

using CategoryStorages = std::map<StorageCategory, std::unique_ptr<IPersistentStorage>>;

/// The files of the three categories. Without any, each starts fresh.
struct CategoryDescriptors {
    static CategoryDescriptors FromValue(const Value& stored, const Logger& logger);

    std::map<StorageCategory, StorageDescriptor> values{
        {StorageCategory::Prioritized, {}}, {StorageCategory::Normal, {}}, {StorageCategory::Batchable, {}}};
};

/// The events of one scope, in one storage for each category.
class CategorizedPersistentStorage final : public IPersistentStorage {
public:
    CategorizedPersistentStorage(const TrackingContext& context, const StorageOptions& options,
                                 const CategoryDescriptors& descriptors = {});

    [[nodiscard]] static StorageCategory DecideCategory(const StandardEvent& event);

    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] Value Descriptor() const override;

    /// An event that cannot be written is reported and lost.
    void Store(const StandardEvent& event) override;
    [[nodiscard]] std::unique_ptr<IEventsProvider> GetBatchProvider() override;
    void PurgeEntireStorage() override;

private:
    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("CategorizedPersistentStorage");
    CategoryStorages storages;
};

}  // namespace ossmark::tracking
