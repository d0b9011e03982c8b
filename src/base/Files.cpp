#include "base/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "base/Log.h"

namespace ossmark {
namespace {

Path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "ossmark-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    return name;
}

bool Writes(int flags) {
    return (flags & O_ACCMODE) != O_RDONLY;
}

// A folder cannot be written over or removed as a file can, so one at a name that the game writes would stop it.
void SetFolderAside(const Path& name) {
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(name))) return;
    const Path aside = SetAside(name);
    LogWarning("The folder {} stood where a file is written, and is kept as {}", name.string(), aside.string());
}

}  // namespace

File::File(Path path, int flags, FileKind kind) : path(std::move(path)) {
    const Opened opened = Open(flags, kind);
    descriptor = opened.descriptor;
    isStream = opened.isStream;
}

// Where only a regular file will do, O_NONBLOCK keeps a FIFO from holding up the open until a peer comes: such an
// open to write fails with ENXIO. A regular file under a lease answers EWOULDBLOCK instead of waiting, and the kernel
// asks the holder to give the lease up, or breaks it after `lease-break-time`. The open is tried again until then, a
// little at a time, so that the application can still quit. The descriptor then reads and writes as a blocking one.
// A stream that the user names is opened to read at once, even a named pipe that has no writer yet, and stays
// non-blocking: its reads wait, and hear a quit. A regular file that the user names is opened as any other.
File::Opened File::Open(int flags, FileKind kind) const {
    if (Writes(flags)) flags |= O_NOFOLLOW;
    std::error_code unknown;
    const bool regular = kind == FileKind::Regular || std::filesystem::is_regular_file(path, unknown);
    flags |= O_CLOEXEC | (regular || !Writes(flags) ? O_NONBLOCK : 0);
    int opened = TEMP_FAILURE_RETRY(open(path.c_str(), flags, 0600));
    while (opened < 0 && errno == EWOULDBLOCK) {
        if (Quitting::HasBegun()) {
            throw QuitEndedWait(
                fmt::format("cannot open {}, as a lease holds it up while the application quits", path.string()));
        }
        std::this_thread::sleep_for(Quitting::checkPeriod);
        opened = TEMP_FAILURE_RETRY(open(path.c_str(), flags, 0600));
    }
    if (opened < 0 && errno == ENXIO) Refuse(std::errc::invalid_argument, "open", "it is not a regular file");
    if (opened < 0 && errno == ELOOP && Writes(flags)) {
        Refuse(std::errc::too_many_symbolic_link_levels, "open", "it is a symbolic link");
    }
    if (opened < 0) Fail("open");
    try {
        const bool isStream = CheckKind(opened, flags, kind);
        if (!isStream && fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK) != 0) Fail("set up");
        return {opened, isStream};
    } catch (...) {
        close(opened);
        throw;
    }
}

bool File::CheckKind(int opened, int flags, FileKind kind) const {
    struct stat status {};
    if (fstat(opened, &status) != 0) Fail("examine");
    const auto mode = status.st_mode;
    const bool isStream = S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISCHR(mode);
    const bool expected =
        (flags & O_DIRECTORY) != 0 ? S_ISDIR(mode) : S_ISREG(mode) || (kind == FileKind::RegularOrStream && isStream);
    if (!expected) Refuse(std::errc::invalid_argument, "open", "it is not a regular file");
    return isStream;
}

File::File(File&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)), isStream(other.isStream) {}

File::~File() {
    if (descriptor >= 0) close(descriptor);
}

size_t File::Read(std::span<uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        if (isStream) AwaitInput();
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, buffer.data() + done, buffer.size() - done));
        if (count < 0 && errno == EAGAIN) continue;
        if (count < 0) Fail("read");
        if (count == 0) break;
        done += count;
    }
    return done;
}

// Also until a named pipe has its first writer, whom a read that does not wait would take for its end. Each read asks
// whether the application quits, so that a stream which keeps giving cannot keep the quit waiting either.
void File::AwaitInput() const {
    pollfd watched{.fd = descriptor, .events = POLLIN, .revents = 0};
    for (;;) {
        if (Quitting::HasBegun()) {
            throw QuitEndedWait(fmt::format("cannot read {} to its end, as the application quits", path.string()));
        }
        const int ready = TEMP_FAILURE_RETRY(poll(&watched, 1, Quitting::checkPeriod.count()));
        if (ready < 0) Fail("wait for");
        if (ready > 0) return;
    }
}

void File::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0) Fail("write");
        bytes = bytes.subspan(count);
    }
}

void File::Seek(uint64_t offset) {
    if (lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) Fail("seek in");
}

void File::Truncate(uint64_t size) {
    if (ftruncate(descriptor, static_cast<off_t>(size)) != 0) Fail("truncate");
}

void File::Sync() {
    if (fsync(descriptor) != 0) Fail("sync");
}

uint64_t File::Size() const {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail("measure");
    return status.st_size;
}

bool File::TryLock() {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

// The size that a file tells bounds nothing: a kernel file tells a page whatever it holds, a stream tells none, and a
// file may grow. It only sizes the first buffer; the file is read up to one byte past the limit.
Bytes File::ReadAll(uint64_t limit) {
    // No file holds more than a buffer can, and the byte beyond the limit must be countable.
    limit = std::min<uint64_t>(limit, Bytes().max_size() - 1);
    Bytes bytes(std::min(Size(), limit) + 1);
    size_t done = 0;
    while ((done += Read(std::span(bytes).subspan(done))) == bytes.size()) {
        if (done > limit) Refuse(std::errc::file_too_large, "read", fmt::format("it holds more than {} bytes", limit));
        bytes.resize(std::min<uint64_t>(bytes.size() * 2, limit + 1));
    }
    bytes.resize(done);
    return bytes;
}

void File::Refuse(std::errc error, std::string_view action, std::string_view reason) const {
    throw std::system_error(std::make_error_code(error),
                            fmt::format("cannot {} {}, as {}", action, path.string(), reason));
}

void File::Fail(std::string_view action) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

Bytes ReadFile(const Path& path, uint64_t limit, FileKind kind) {
    return File(path, O_RDONLY, kind).ReadAll(limit);
}

std::string ReadTextFile(const Path& path, uint64_t limit, FileKind kind) {
    return std::string(AsText(ReadFile(path, limit, kind)));
}

void ReplaceFile(const Path& path, ByteView bytes) {
    const Path fresh = Path(path) += ".new";
    SetFolderAside(path);
    SetFolderAside(fresh);
    try {
        // Whatever an earlier write left under the name goes, so that the file written is a new regular one.
        if (unlink(fresh.c_str()) != 0 && errno != ENOENT) {
            throw std::system_error(errno, std::generic_category(), "cannot remove " + fresh.string());
        }
        File file(fresh, O_WRONLY | O_CREAT | O_EXCL);
        file.Write(bytes);
        file.Sync();
        std::filesystem::rename(fresh, path);
    } catch (const std::system_error&) {
        unlink(fresh.c_str());
        throw;
    }
    File(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

Path SetAside(const Path& path) {
    for (int number = 1;; ++number) {
        const Path aside = fmt::format("{}.unreadable-{}", path.string(), number);
        if (std::filesystem::exists(std::filesystem::symlink_status(aside))) continue;
        std::filesystem::rename(path, aside);
        return aside;
    }
}

Path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() : path(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace ossmark
