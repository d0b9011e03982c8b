#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "tracking/core/TrackingContext.h"
#include "tracking/core/storage/Streams.h"

namespace ossmark::tracking {

enum class AccessMode { Reading = 0, Writing = 1 };
OSSMARK_ENUM(AccessMode, Reading, Writing)

/// Names one file of blocks in the storage folder; it holds nothing open. Safe on any thread.
class StorageSlot {
public:
    static constexpr std::string_view extension = ".slot";

    /// With a random name, and no file yet.
    explicit StorageSlot(const TrackingContext& context);
    StorageSlot(std::string name, const TrackingContext& context);

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] bool Exists() const;

    /// 0 when there is no file.
    [[nodiscard]] uint64_t Length() const;
    [[nodiscard]] bool IsEmpty() const { return Length() == 0; }

    /// Writing appends, creates a missing file, and reaches the device before it returns. No open follows a link.
    [[nodiscard]] std::unique_ptr<Stream> Open(AccessMode mode) const;
    [[nodiscard]] std::unique_ptr<Stream> Create() const;

    /// The bare bytes, for copying and cutting. What is written needs a flush.
    [[nodiscard]] FileStream OpenRaw(AccessMode mode) const;

    /// For a file that holds one JSON value, which is unreadable beyond `limit` bytes. A failed or interrupted write
    /// leaves the old file whole, and so does a value that ReadValue would refuse with the same limit, which is an
    /// InvalidDataException.
    [[nodiscard]] Value ReadValue(uint64_t limit) const;
    void ReplaceValue(const Value& value, uint64_t limit) const;

    /// What stands at the name and is no regular file, such as a link or a folder, was never written by a slot, and is
    /// never read or written through: a folder is set aside, anything else removed. True when there was such a thing.
    bool SetAsideIfNoFile() const;

    /// True when the file is gone afterwards.
    bool Delete() const;

    /// Trades files with `other`.
    void Swap(StorageSlot& other);

private:
    [[nodiscard]] Path FullPath() const { return storage.storageFolder / Name(); }
    [[nodiscard]] FileStream OpenFile(int flags) const;
    [[nodiscard]] std::unique_ptr<Stream> OpenLayers(int flags) const;
    [[nodiscard]] std::unique_ptr<Stream> Layered(std::unique_ptr<Stream> stream) const;

    const TrackingContext& context;
    const StorageContext& storage = context.storageContext;
    const Logger logger = context.logger.SubLogger("StorageSlot");
    mutable std::mutex mutex;
    std::string name;
};

}  // namespace ossmark::tracking
