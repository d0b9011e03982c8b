#pragma once

#include <chrono>
#include <cstdint>

#include "base/DateTime.h"
#include "base/Files.h"

namespace ossmark::tracking {

struct ConveyorOptions {
    TimeSpan interval = std::chrono::milliseconds(30);
};

class StorageOptions {
public:
    /// A std::invalid_argument unless the folder exists.
    void SetStorageFolderPath(Path folder);
    [[nodiscard]] const Path& StorageFolderPath() const { return storagePath; }

    /// Without the key.
    [[nodiscard]] std::string ToLogText() const;

    int32_t slotSizeLimit = 2 << 20;  ///< Bytes; 0 or less for the storage's own.
    uint32_t cryptoKey = 0;           ///< The seed of the storage key; 0 leaves the files plain.

private:
    Path storagePath = std::filesystem::current_path();
};

struct ServiceOptions {
    TimeSpan requestTimeout = std::chrono::seconds(30);  ///< Real time, for each send.
    int32_t maxNumberOfEventsPerPackage = 100;
};

struct SchedulerOptions {
    int32_t minDataSizeThresholdToUpload = 0;  ///< Bytes below which attempts are deferred; 0 for never.
    bool forceUploadOnStart = true;            ///< The first upload after a start ignores the threshold.
    TimeSpan uploadInterval = std::chrono::seconds(30);
    TimeSpan maxDelayBeforeForceUpload = std::chrono::minutes(5);
};

}  // namespace ossmark::tracking
