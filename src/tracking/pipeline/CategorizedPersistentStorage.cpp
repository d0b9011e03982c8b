#include "tracking/pipeline/CategorizedPersistentStorage.h"

#include "tracking/core/Exceptions.h"
#include "tracking/pipeline/PrioritizedDataProvider.h"

namespace ossmark::tracking {
namespace {

constexpr StorageCategory descriptorOrder[] = {StorageCategory::Normal, StorageCategory::Batchable,
                                               StorageCategory::Prioritized};

ErrorCode WriteErrorOf(const StandardEvent& event) {
    if (event.IsBatchable()) return ErrorCode::BatchingSlotWriteFailed;
    return event.priority == EventPriority::High ? ErrorCode::PrioritySlotWriteFailed
                                                 : ErrorCode::NormalSlotWriteFailed;
}

}  // namespace

CategoryDescriptors CategoryDescriptors::FromValue(const Value& stored, const Logger& logger) {
    CategoryDescriptors descriptors;
    try {
        for (auto& [category, descriptor] : descriptors.values) {
            descriptor = StorageDescriptor::FromValue(stored.Get<ValueMap>()[EnumName(category)]);
        }
    } catch (const std::exception& failure) {
        logger.Error(failure, "Storage descriptor is invalid");
        std::throw_with_nested(std::invalid_argument("Storage descriptor is invalid"));
    }
    return descriptors;
}

CategorizedPersistentStorage::CategorizedPersistentStorage(const TrackingContext& context,
                                                           const StorageOptions& options,
                                                           const CategoryDescriptors& descriptors)
    : context(context) {
    logger.Debug("Create categorized persistent storage instance");
    try {
        for (const auto& [category, descriptor] : descriptors.values) {
            storages[category] = context.storageContext.storageCreator->CreateStorage(context, options, descriptor);
        }
    } catch (const IOException& failure) {
        logger.Error(failure, "Can't create storage instance");
        throw;
    }
}

StorageCategory CategorizedPersistentStorage::DecideCategory(const StandardEvent& event) {
    switch (event.priority) {
        case EventPriority::High: return StorageCategory::Prioritized;
        case EventPriority::Normal: return event.IsBatchable() ? StorageCategory::Batchable : StorageCategory::Normal;
    }
    throw std::out_of_range(fmt::format("Unknown event priority: {}", static_cast<int>(event.priority)));
}

bool CategorizedPersistentStorage::IsEmpty() const {
    return std::ranges::all_of(storages, [](const auto& entry) { return entry.second->IsEmpty(); });
}

Value CategorizedPersistentStorage::Descriptor() const {
    ValueMap descriptor;
    for (const auto category : descriptorOrder) descriptor.Set(EnumName(category), storages.at(category)->Descriptor());
    return descriptor;
}

void CategorizedPersistentStorage::Store(const StandardEvent& event) {
    try {
        storages.at(DecideCategory(event))->Store(event);
    } catch (const IOException& failure) {
        logger.Error(failure, "Event storing failed");
        context.notifier.ReportIOError(WriteErrorOf(event), failure, event.eventData.type);
    }
}

std::unique_ptr<IEventsProvider> CategorizedPersistentStorage::GetBatchProvider() {
    return std::make_unique<PrioritizedDataProvider>(context, storages);
}

void CategorizedPersistentStorage::PurgeEntireStorage() {
    for (const auto category : descriptorOrder) storages.at(category)->PurgeEntireStorage();
}

}  // namespace ossmark::tracking
