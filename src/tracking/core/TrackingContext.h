#pragma once

#include <functional>
#include <memory>

#include "base/Clock.h"
#include "base/Files.h"
#include "tracking/core/ConnectivityType.h"
#include "tracking/core/Notifier.h"

namespace ossmark::tracking {

class IEncrypter;
class IStorageFactory;
class TrackerFormatter;

struct StorageContext {
    [[nodiscard]] bool IsValid() const { return !storageFolder.empty() && formatter; }

    Path storageFolder;
    std::shared_ptr<const TrackerFormatter> formatter;
    std::shared_ptr<const IEncrypter> encrypter;  ///< Null when the files are plain.
    std::shared_ptr<const IStorageFactory> storageCreator;
};

/// What the components of one tracker share. It outlives them all, so they keep a reference to it.
struct TrackingContext {
    StorageContext storageContext;
    Clock& clock;
    Logger logger;
    Notifier notifier{logger};
    std::function<InternetReachabilityStatus()> internetReachabilityStatusProvider;  ///< May be empty.
};

}  // namespace ossmark::tracking
