#pragma once

#include <memory>
#include <vector>

#include "base/Files.h"
#include "foundation/save/ISaveable.h"

namespace ossmark {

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

    /// Throws std::system_error when the file cannot be written, or would be larger than a save that is read, which
    /// leaves the last commit whole.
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
