#include "base/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace ossmark {
namespace {

Path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "ossmark-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    return name;
}

}  // namespace

// O_NONBLOCK keeps a FIFO from holding up the open until a peer comes, and a regular file ignores it. Such an open
// of a FIFO or a socket to write fails with ENXIO.
File::File(Path path, int flags)
    : path(std::move(path)), descriptor(open(this->path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600)) {
    if (descriptor < 0 && errno == ENXIO) FailAsIrregular();
    if (descriptor < 0) Fail("open");
    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail("examine");
    const bool expected = (flags & O_DIRECTORY) != 0 ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
    if (!expected) {
        close(std::exchange(descriptor, -1));
        FailAsIrregular();
    }
}

File::File(File&& other) noexcept : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

File::~File() {
    if (descriptor >= 0) close(descriptor);
}

size_t File::Read(std::span<uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, buffer.data() + done, buffer.size() - done));
        if (count < 0) Fail("read");
        if (count == 0) break;
        done += count;
    }
    return done;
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

void File::FailAsIrregular() const {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            fmt::format("cannot open {}, as it is not a regular file", path.string()));
}

void File::Fail(std::string_view action) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

Bytes ReadFile(const Path& path) {
    File file(path, O_RDONLY);
    Bytes bytes(file.Size());
    bytes.resize(file.Read(bytes));
    return bytes;
}

std::string ReadTextFile(const Path& path) {
    return std::string(AsText(ReadFile(path)));
}

void ReplaceFile(const Path& path, ByteView bytes) {
    const Path fresh = Path(path) += ".new";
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

Path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() : path(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace ossmark
