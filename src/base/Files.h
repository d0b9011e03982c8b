#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace ossmark {

using Path = std::filesystem::path;

/// An open file. Every failure, here and below, is a std::system_error that names the file.
class File {
public:
    /// `flags` as for open(2). A new file is readable by its owner only. Anything but a regular file is refused, or a
    /// folder when `flags` ask for one.
    File(Path path, int flags);
    File(File&& other) noexcept;
    File& operator=(File&&) = delete;
    ~File();

    /// Fills `buffer` unless the file ends first, and returns the count read.
    size_t Read(std::span<uint8_t> buffer);
    void Write(ByteView bytes);
    void Seek(uint64_t offset);
    void Truncate(uint64_t size);
    void Sync();
    [[nodiscard]] uint64_t Size() const;

    /// Takes the file for this holder alone until it is closed; false when another has it.
    [[nodiscard]] bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view action) const;
    [[noreturn]] void FailAsIrregular() const;

    Path path;
    int descriptor;
};

Bytes ReadFile(const Path& path);
std::string ReadTextFile(const Path& path);

/// Writes a new file, syncs it and renames it over `path`, so a crash or a full disk leaves the old one whole.
void ReplaceFile(const Path& path, ByteView bytes);

/// The folder that holds the running program.
Path ExecutableFolder();

/// A new empty folder that is removed, with all that is in it, at the end of its scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path path;
};

}  // namespace ossmark
