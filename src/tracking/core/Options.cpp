/*
 * Checks a storage folder before it is kept, and describes the storage settings for the log.
 */
#include "tracking/core/Options.h"

#include <fmt/core.h>

#include <stdexcept>

namespace ossmark::tracking {

void StorageOptions::SetStorageFolderPath(Path folder) {
    // A lookup that fails counts as no directory, so it too ends in invalid_argument, and the
    // earlier path stays in place.
    if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored)) {
        throw std::invalid_argument("Invalid storage directory path (value=" + folder.string() + ")");
    }
    storagePath = std::move(folder);
}

std::string StorageOptions::ToLogText() const {
    return fmt::format("{{StorageFolderPath: {}, SlotSizeLimit: {}}}", storagePath.string(), slotSizeLimit);
}

}  // namespace ossmark::tracking
