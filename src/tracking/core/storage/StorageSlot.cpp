#include "tracking/core/storage/StorageSlot.h"

#include <fcntl.h>
#include <fmt/core.h>

#include "base/Crypto.h"
#include "tracking/core/Exceptions.h"
#include "tracking/core/Json.h"

namespace ossmark::tracking {
namespace {

std::string RandomName() {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz012345";
    std::string name;
    for (const uint8_t byte : RandomBytes(11)) name += letters[byte % letters.size()];
    return name.insert(8, 1, '.').append(StorageSlot::extension);
}

int FlagsOf(AccessMode mode) {
    return mode == AccessMode::Reading ? O_RDONLY : O_WRONLY | O_CREAT | O_APPEND;
}

bool IsAccessRefusal(const IOException& failure) {
    try {
        std::rethrow_if_nested(failure);
        return false;
    } catch (const std::system_error& cause) {
        return cause.code() == std::errc::permission_denied || cause.code() == std::errc::operation_not_permitted;
    }
}

}  // namespace

StorageSlot::StorageSlot(const TrackingContext& context) : StorageSlot(RandomName(), context) {}

StorageSlot::StorageSlot(std::string slotName, const TrackingContext& context)
    : context(context), name(std::move(slotName)) {
    logger.Verbose("Create storage slot (name={})", name);
    if (name.empty()) throw std::invalid_argument("slotName");
    if (!storage.IsValid()) throw std::invalid_argument("Context is invalid");
}

std::string StorageSlot::Name() const {
    const std::scoped_lock lock(mutex);
    return name;
}

bool StorageSlot::Exists() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(FullPath(), ignored);
}

uint64_t StorageSlot::Length() const {
    std::error_code error;
    const uint64_t length = std::filesystem::file_size(FullPath(), error);
    if (!error) return length;
    if (error != std::errc::no_such_file_or_directory) {
        logger.Error(std::system_error(error), "Can't access underlying slot file (name=" + Name() + ")");
    }
    return 0;
}

std::unique_ptr<Stream> StorageSlot::Open(AccessMode mode) const {
    logger.Verbose("Open slot (mode={})", EnumName(mode));
    return OpenLayers(FlagsOf(mode));
}

std::unique_ptr<Stream> StorageSlot::Create() const {
    logger.Verbose("Create/Truncate slot");
    return OpenLayers(O_WRONLY | O_CREAT | O_TRUNC);
}

FileStream StorageSlot::OpenRaw(AccessMode mode) const {
    logger.Verbose("Open/Create raw access slot (mode={})", EnumName(mode));
    return OpenFile(FlagsOf(mode));
}

Value StorageSlot::ReadValue(uint64_t limit) const {
    const std::unique_ptr<Stream> stream = Open(AccessMode::Reading);
    CheckLength(*stream, limit);
    DiscardableDataBufferedStream input(*stream);
    return ReadJson(input);
}

void StorageSlot::ReplaceValue(const Value& value, uint64_t limit) const {
    CheckReadable(value);
    auto file = std::make_unique<BytesStream>();
    const BytesStream& bytes = *file;
    const std::unique_ptr<Stream> layers = Layered(std::move(file));
    layers->Write(AsBytes(ToJson(value)));
    if (bytes.Content().size() > limit) {
        throw InvalidDataException(fmt::format("Value would take more than {} bytes (length={}, name={})", limit,
                                               bytes.Content().size(), Name()));
    }
    Translated([&] { ReplaceFile(FullPath(), bytes.Content()); });
}

bool StorageSlot::SetAsideIfNoFile() const {
    const Path path = FullPath();
    const auto status = std::filesystem::symlink_status(path);
    if (!exists(status) || is_regular_file(status)) return false;
    if (is_directory(status)) {
        SetAside(path);
    } else {
        std::filesystem::remove(path);
    }
    return true;
}

bool StorageSlot::Delete() const {
    logger.Verbose("Delete slot (name={})", Name());
    try {
        std::filesystem::remove(FullPath());
    } catch (const std::system_error& failure) {
        logger.Error(failure, "Can't delete file (name=" + Name() + ")");
        return false;
    }
    logger.Verbose("File removed (name={})", Name());
    return true;
}

void StorageSlot::Swap(StorageSlot& other) {
    logger.Verbose("Swap slots (lhs={}, rhs={}", Name(), other.Name());
    const std::scoped_lock lock(mutex, other.mutex);
    name.swap(other.name);
}

FileStream StorageSlot::OpenFile(int flags) const {
    try {
        return {FullPath(), flags | O_NOFOLLOW};
    } catch (const IOException& failure) {
        if (IsAccessRefusal(failure)) {
            logger.Fatal(failure, "Slot file is inaccessible");
            throw IOException("Slot file is inaccessible (name=" + Name() + ")");
        }
        logger.Error(failure, "Slot file can't be openned (name=" + Name() + ")");
        throw;
    }
}

std::unique_ptr<Stream> StorageSlot::OpenLayers(int flags) const {
    return Layered(std::make_unique<FileStream>(OpenFile(flags | O_DSYNC)));
}

std::unique_ptr<Stream> StorageSlot::Layered(std::unique_ptr<Stream> stream) const {
    stream = std::make_unique<BlockStream>(std::move(stream));
    if (storage.encrypter) stream = std::make_unique<EncrypterStream>(std::move(stream), *storage.encrypter);
    return std::make_unique<ChunkingStream>(std::move(stream));
}

}  // namespace ossmark::tracking
