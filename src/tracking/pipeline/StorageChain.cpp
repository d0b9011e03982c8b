#include "tracking/pipeline/StorageChain.h"

#include <stdexcept>

#include "tracking/pipeline/CategorizedPersistentStorage.h"

namespace ossmark::tracking {

StorageChain::StorageChain(const TrackingContext& context, StorageOptions settings, std::vector<StorageScopePair> pairs)
    : context(context), settings(std::move(settings)), storages(std::move(pairs)) {
    if (storages.empty()) throw std::invalid_argument("Storages collection param is empty or invalid");
}

std::vector<StorageScopePair> StorageChain::Pairs() const {
    const std::scoped_lock lock(mutex);
    return storages;
}

StorageScopePair StorageChain::Acceptance() const {
    const std::scoped_lock lock(mutex);
    return storages.front();
}

StorageScopePair StorageChain::Delivery() const {
    std::vector<StorageScopePair> pairs = Pairs();
    while (pairs.size() > 1 && pairs.back().storage->IsEmpty()) pairs.pop_back();
    return pairs.back();
}

void StorageChain::ActivateStorage(const EventScope& scope) {
    const std::scoped_lock lock(mutex);
    if (const auto known = std::ranges::find(storages, scope, &StorageScopePair::scope); known != storages.end()) {
        std::iter_swap(storages.begin(), known);
    } else if (!storages.front().scope.IsValid()) {
        storages.front().scope = scope;
    } else {
        storages.insert(storages.begin(), {scope, std::make_shared<CategorizedPersistentStorage>(context, settings)});
    }
}

}  // namespace ossmark::tracking
