#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "tracking/core/storage/PersistentStorage.h"

namespace ossmark::tracking {

struct StorageScopePair {
    EventScope scope;
    std::shared_ptr<IPersistentStorage> storage;
};

/// One storage for each scope under which events were collected. Safe on any thread.
class StorageChain {
public:
    /// There must be at least one storage.
    StorageChain(const TrackingContext& context, StorageOptions settings, std::vector<StorageScopePair> storages);

    [[nodiscard]] std::vector<StorageScopePair> Pairs() const;

    /// Where new events go: the first.
    [[nodiscard]] StorageScopePair Acceptance() const;

    /// Where the next upload reads: the last that is not empty.
    [[nodiscard]] StorageScopePair Delivery() const;

    /// Makes the scope's storage the acceptance storage. One that has no scope yet takes this one.
    void ActivateStorage(const EventScope& scope);

private:
    const TrackingContext& context;
    const StorageOptions settings;
    mutable std::mutex mutex;
    std::vector<StorageScopePair> storages;
};

}  // namespace ossmark::tracking
