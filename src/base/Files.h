#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Bytes.h"
#include "base/Quitting.h"

namespace ossmark {

using Path = std::filesystem::path;

/// What an open takes besides a regular file, or a folder where the flags ask for one.
enum class FileKind {
    Regular,
    /// Also a pipe, a socket or a device: for a file that the user names, such as `<(command)` on a command line.
    RegularOrStream,
};

/// An open file. Every failure, here and below, is a std::system_error that names the file; a wait that a quit ends
/// is a QuitEndedWait.
class File {
public:
    /// `flags` as for open(2). A new file is readable by its owner only. A file opened to write is never reached
    /// through a symbolic link. An open that a lease holds up waits until its holder gives it up or the kernel breaks
    /// it, `lease-break-time` later (45 s by default), unless the application quits meanwhile. So does a read of a
    /// stream that has nothing to give yet.
    File(Path path, int flags, FileKind kind = FileKind::Regular);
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
    /// The rest of the file, which holds at most `limit` bytes: a larger one fails as soon as it has given more,
    /// whatever size it tells.
    Bytes ReadAll(uint64_t limit);

    /// Takes the file for this holder alone until it is closed; false when another has it.
    [[nodiscard]] bool TryLock();

private:
    struct Opened {
        int descriptor;
        bool isStream;
    };

    [[nodiscard]] Opened Open(int flags, FileKind kind) const;
    /// Whether the file is a stream, which only a RegularOrStream open takes.
    [[nodiscard]] bool CheckKind(int opened, int flags, FileKind kind) const;
    [[noreturn]] void Fail(std::string_view action) const;
    [[noreturn]] void Refuse(std::errc error, std::string_view action, std::string_view reason) const;
    void AwaitInput() const;

    Path path;
    int descriptor = -1;
    bool isStream = false;
};

/// The whole file, read with File::ReadAll.
Bytes ReadFile(const Path& path, uint64_t limit, FileKind kind = FileKind::Regular);
std::string ReadTextFile(const Path& path, uint64_t limit, FileKind kind = FileKind::Regular);

/// Writes a new file, syncs it and renames it over `path`, so a crash or a full disk leaves the old one whole. A
/// folder in the way, at `path` or at the name of the new file, is set aside first.
void ReplaceFile(const Path& path, ByteView bytes);

/// Renames what stands at `path` to the first free `<path>.unreadable-N`, and returns that name.
Path SetAside(const Path& path);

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
