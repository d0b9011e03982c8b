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

File::File(Path path, int flags)
    : path(std::move(path)), descriptor(open(this->path.c_str(), flags | O_CLOEXEC, 0600)) {
    if (descriptor < 0) Fail("open");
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
        File file(fresh, O_WRONLY | O_CREAT | O_TRUNC);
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
