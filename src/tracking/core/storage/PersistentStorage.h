#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tracking/core/Options.h"
#include "tracking/core/storage/EventsSelection.h"

namespace ossmark::tracking {

/// The files of one storage, as they are remembered from run to run.
struct StorageDescriptor {
    static StorageDescriptor FromValue(const Value& stored);
    [[nodiscard]] Value ToValue() const;

    std::string active;  ///< Empty for a fresh storage.
    std::vector<std::string> buffered;
};

/// Safe on any thread.
class IPersistentStorage {
public:
    virtual ~IPersistentStorage() = default;

    [[nodiscard]] virtual bool IsEmpty() const = 0;
    [[nodiscard]] virtual Value Descriptor() const = 0;
    virtual void Store(const StandardEvent& event) = 0;

    /// The provider and its selections must end before the storage does.
    [[nodiscard]] virtual std::unique_ptr<IEventsProvider> GetBatchProvider() = 0;
    virtual void PurgeEntireStorage() = 0;
};

class IStorageFactory {
public:
    virtual ~IStorageFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<IPersistentStorage> CreateStorage(
        const TrackingContext& context, const StorageOptions& options, const StorageDescriptor& descriptor) const = 0;
};

}  // namespace ossmark::tracking
