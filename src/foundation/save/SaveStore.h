#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "base/Files.h"
#include "foundation/save/ISaveable.h"

namespace ossmark {

/// A save that the next start would not read: larger, deeper or wider than a save may be.
class UnreadableSaveError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// JSON objects by key, in one file under AES-256-GCM. The good save before the last is kept beside it as
/// "<name>.previous", and stands in for a file that cannot be read; such a file is renamed, never overwritten. A file
/// that nests deeper than a save may counts as damaged.
class SaveStore {
public:
    SaveStore(Path file, std::string_view password);
    ~SaveStore();

    /// None when the key is missing or holds no object.
    [[nodiscard]] const SaveObject* TryRead(std::string_view key) const;
    /// Throws, and keeps what was there, when the object holds text that is not UTF-8: no commit could write it.
    void Write(std::string_view key, SaveObject object);
    /// Drops every key. The file keeps them until the next commit.
    void Clear();
    /// Drops every key but those named, and answers those it dropped. The file keeps them until the next commit.
    std::vector<std::string> DropAllBut(std::span<const std::string_view> kept);
    /// All that it holds, which Restore puts back.
    [[nodiscard]] SaveObject Held() const;
    void Restore(SaveObject held);

    /// Throws UnreadableSaveError when the next start would not read the save, and std::system_error when the file
    /// cannot be written. Either leaves the last commit whole.
    void Commit();

    static void Delete(const Path& file);

private:
    bool Open(const Path& candidate, std::string_view password);
    void SetUnreadableAside();
    void Decrypt(ByteView stored, std::string_view password);
    void UseSalt(ByteView salt, std::string_view password);

    Path file;
    std::unique_ptr<SaveObject> root;
    Bytes header;
    Bytes key;
    Bytes lastGood;

    /// Files that a read-only folder has kept from being renamed so far.
    std::vector<Path> unreadable;
};

}  // namespace ossmark
