/*
 * Puts FIFOs, pipes, devices, links, folders, leases and oversized files in the way of File,
 * ReadFile and ReplaceFile, and checks that each is read, refused or set aside without hanging.
 * The fstat and poll at the end replace the C library's for the whole program; they fail while
 * examiningFails or pollingFails says so and otherwise pass the call on. A test that sets one of
 * these, or begins a quit, has to undo it, as the state is shared by the tests that follow.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include "base/Files.h"
#include "support/FifoWatch.h"
#include "support/FileLimit.h"
#include "support/LeaseHolder.h"

namespace ossmark {
namespace {

// While this is true, each call that reaches the fstat below fails, whichever thread makes it.
std::atomic<bool> examiningFails = false;
/// Fails a few hundred times, as often as it is called; then it stops failing, so that a reader that went on waiting
/// ends.
std::atomic<int> pollingFails = 0;

void ExpectRefused(const std::function<void()>& open, const std::string& what,
                   std::string_view reason = "not a regular file") {
    try {
        open();
        ADD_FAILURE() << what << " was opened";
    } catch (const std::system_error& error) {
        // The reason is looked for in the text, so a refusal on other grounds fails the test too.
        EXPECT_NE(std::string_view(error.what()).find(reason), std::string_view::npos) << error.what();
    }
}

size_t OpenDescriptors() {
    // The listing's own descriptor is counted as well. That adds the same to both counts, so they
    // can still be compared.
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return std::distance(begin(entries), end(entries));
}

TEST(Files, OnlyARegularFileIsOpenedAndNothingWaitsForAFifosPeer) {
    const TemporaryFolder folder;
    const Path fifo = folder.path / "fifo";
    // A blocking open of a FIFO for reading or writing alone waits until the other end is opened.
    // The watch tells whether it had to step in to end such a wait.
    for (const int flags : {O_RDONLY, O_WRONLY, O_RDWR, O_WRONLY | O_CREAT | O_TRUNC}) {
        FifoWatch watch(fifo);
        ExpectRefused([&] { File(fifo, flags); }, fmt::format("A FIFO with flags {:#o}", flags));
        EXPECT_FALSE(watch.HadToStepIn()) << std::oct << flags;
        std::filesystem::remove(fifo);
    }
    ExpectRefused([&] { ReadFile(folder.path, testFileLimit); }, "A folder");
    ExpectRefused([&] { ReadFile("/dev/zero", testFileLimit); }, "A device");
    // A folder opens when O_DIRECTORY asks for one.
    EXPECT_NO_THROW(File(folder.path, O_RDONLY | O_DIRECTORY));
}

TEST(Files, AReplacementGoesOnOverWhateverAnEarlierOneLeftBehind) {
    const TemporaryFolder folder;
    const Path file = folder.path / "file";
    const Path linked = folder.path / "linked";
    ReplaceFile(linked, AsBytes("kept"));
    // If the replacement wrote through this link, `linked` would hold "first" at the end instead
    // of "kept".
    std::filesystem::create_symlink(linked, Path(file) += ".new");
    ReplaceFile(file, AsBytes("first"));
    {
        FifoWatch watch(Path(file) += ".new");
        ReplaceFile(file, AsBytes("second"));
        EXPECT_FALSE(watch.HadToStepIn());
        EXPECT_EQ(ReadTextFile(file, testFileLimit), "second");
    }
    EXPECT_EQ(ReadTextFile(linked, testFileLimit), "kept");
    EXPECT_FALSE(std::filesystem::exists(Path(file) += ".new"));
}

TEST(Files, AFileIsReadWithinItsLimitWhateverItsKind) {
    const TemporaryFolder folder;
    const Path sparse = folder.path / "sparse";
    // 2^33 bytes are 8 GiB in size but take up hardly any disk space.
    File(sparse, O_WRONLY | O_CREAT).Truncate(uint64_t(1) << 33);
    ExpectRefused([&] { ReadFile(sparse, 1 << 20); }, "A sparse file of 8 GiB", "holds more than 1048576 bytes");
    ReplaceFile(sparse, Bytes(1000, 'x'));
    // The limit itself is allowed: 1000 bytes pass a limit of 1000 and fail one of 999.
    EXPECT_EQ(ReadFile(sparse, 1000).size(), 1000u);
    ExpectRefused([&] { ReadFile(sparse, 999); }, "A file one byte too long", "holds more than 999 bytes");

    // A device without an end has no useful size, so the refusal has to come from counting what is
    // read.
    ExpectRefused([&] { ReadFile("/dev/zero", 1000, FileKind::RegularOrStream); }, "An endless device",
                  "holds more than 1000 bytes");
    // A pipe that a shell names, as `<(printf 'seed: 7\n')` does: its writer has written and gone. Its buffer doubles
    // from one byte, so that 1024 is a limit that it lands on, and 1000 one that it does not.
    for (const auto& [text, limit] : {std::pair<std::string, uint64_t>{"seed: 7\n", 1000},
                                      {std::string(1000, 'x'), 1000},
                                      {std::string(1000, 'x'), 999},
                                      {std::string(1024, 'x'), 1024},
                                      {std::string(1025, 'x'), 1024},
                                      {"seed: 7\n", UINT64_MAX}}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // Nobody reads yet, so the text has to fit into the pipe's own buffer. The longest here is
        // 1025 bytes, and Linux gives a pipe 64 KiB by default.
        ASSERT_EQ(write(ends[1], text.data(), text.size()), ssize_t(text.size()));
        // With the last writing end closed, the reader meets the end of the stream after the text;
        // otherwise it would wait for more.
        close(ends[1]);
        // The path leads to the descriptor, so ends[0] has to stay open until the read is over.
        const Path piped = fmt::format("/dev/fd/{}", ends[0]);
        // With UINT64_MAX as the limit, a sum such as limit + 1 would wrap to 0 and refuse even
        // the eight bytes of the seed.
        if (text.size() <= limit) {
            EXPECT_EQ(ReadTextFile(piped, limit, FileKind::RegularOrStream), text);
        } else {
            ExpectRefused([&] { ReadFile(piped, limit, FileKind::RegularOrStream); }, "A pipe one byte too long",
                          fmt::format("holds more than {} bytes", limit));
        }
        close(ends[0]);
    }
    // A kernel file tells a page as its size, whatever it holds.
    const Path kernelFile = "/sys/devices/system/cpu/online";
    std::ifstream kernelStream(kernelFile);
    const std::string kernelText(std::istreambuf_iterator<char>(kernelStream), {});
    ASSERT_LT(kernelText.size(), 64u);
    // The size told is above 64 and the text below it, so the read at 64 succeeds only if the
    // limit is held against the bytes that come.
    ASSERT_GT(File(kernelFile, O_RDONLY).Size(), 64u);
    EXPECT_EQ(ReadTextFile(kernelFile, 64), kernelText);
    const Path fifo = folder.path / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ExpectRefused([&] { ReadFile(fifo, 1000); }, "A FIFO where a regular file is wanted");
    // A named pipe whose writer comes later is waited on.
    std::thread writer([&] {
        // The delay lets the reader come first and find a FIFO without a writer.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        File(fifo, O_WRONLY, FileKind::RegularOrStream).Write(AsBytes("seed: 8\n"));
    });
    EXPECT_EQ(ReadTextFile(fifo, 1000, FileKind::RegularOrStream), "seed: 8\n");
    writer.join();
}

TEST(Files, AnOpenThatALeaseHoldsUpWaitsForIt) {
    const TemporaryFolder folder;
    const Path file = folder.path / "leased";
    ReplaceFile(file, AsBytes("kept"));
    // Given up after 300 ms, so the read returns the text only if it waits that long.
    const LeaseHolder lease(file, std::chrono::milliseconds(300));
    EXPECT_EQ(ReadTextFile(file, 100), "kept");
}

/// A writer of a FIFO, who comes as soon as a reader does, or never. It gives a part and stalls, or keeps giving a byte
/// every 4 ms, and ends the stream when told or a few seconds on, so that a read that a quit does not end fails rather
/// than hangs.
class FifoWriter {
public:
    enum class Gives { Nothing, APart, AByteEvery4ms };

    FifoWriter(Path fifo, Gives gives) : fifo(std::move(fifo)), gives(gives) {
        // `this->` is needed, as the parameter of the same name has been moved from. A throw here
        // comes before the thread starts, so none is left unjoined.
        if (mkfifo(this->fifo.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), "mkfifo");
        writer = std::thread([this] { Write(); });
    }
    // The thread keeps `this`, so the object must stay where it is.
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;
    ~FifoWriter() {
        // Wakes the thread from whichever wait it is in, so that the join does not last until the
        // five seconds are over.
        done.set_value();
        writer.join();
    }

private:
    void Write() {
        using namespace std::chrono;
        const std::future<void> told = done.get_future();
        const auto endAt = steady_clock::now() + seconds(5);
        // True if the period passed without word from the destructor and before the end time. The
        // wait is capped at that time, so no period runs past it.
        const auto goOn = [&](milliseconds period) {
            return told.wait_until(std::min(steady_clock::now() + period, endAt)) == std::future_status::timeout &&
                   steady_clock::now() < endAt;
        };
        if (gives == Gives::Nothing) {
            told.wait_until(endAt);
            // Gives a reader that still waits a writer that leaves at once, so that its read can
            // end.
            close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
            return;
        }
        // A reader that has come and gone already holds up no open.
        int end = -1;
        // A non-blocking open for writing fails while the FIFO has no reader, so it is tried again
        // each millisecond until one comes.
        while ((end = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && goOn(milliseconds(1))) {
        }
        if (end < 0) return;
        if (gives == Gives::APart) {
            // The end stays open after these six bytes, so the reader gets neither more data nor
            // the end of the stream.
            static_cast<void>(write(end, "sound:", 6));
            told.wait_until(endAt);
        } else {
            // At 4 ms a byte, a reader's limit of 1000 is about four seconds away, so it cannot
            // end the read within the second that the test allows.
            while (write(end, "#", 1) == 1 && goOn(milliseconds(4))) {
            }
        }
        close(end);
    }

    const Path fifo;
    const Gives gives;
    std::promise<void> done;
    std::thread writer;
};

TEST(Files, AQuitEndsTheWaitOfAReadOfAStreamWithinASecond) {
    const TemporaryFolder folder;
    const std::pair<std::string, FifoWriter::Gives> cases[] = {
        {"no writer yet", FifoWriter::Gives::Nothing},
        {"a writer that stalls", FifoWriter::Gives::APart},
        {"a writer that keeps giving", FifoWriter::Gives::AByteEvery4ms}};
    // Three writers, each with the quit before the read and during it, make six cases. With the
    // one that keeps giving, data may arrive before a wait runs out, so the quit has to be noticed
    // between bytes too.
    for (const auto& [what, gives] : cases) {
        for (const bool quitFirst : {true, false}) {
            const Path fifo = folder.path / fmt::format("{} {}", what, quitFirst);
            const FifoWriter writer(fifo, gives);
            // It is the same to a wait whether the quit came before it or while it waits.
            std::chrono::steady_clock::time_point begun;
            // The time is taken before the quit begins, so the measured span covers all of the
            // reaction.
            if (quitFirst) begun = std::chrono::steady_clock::now(), Quitting::Begin();
            std::thread quitter([&] {
                if (quitFirst) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                begun = std::chrono::steady_clock::now();
                Quitting::Begin();
            });
            try {
                // The read is expected to throw while the message is put together, and then no
                // failure is recorded.
                ADD_FAILURE() << what << " gave " << ReadTextFile(fifo, 1000, FileKind::RegularOrStream);
            } catch (const QuitEndedWait& ended) {
                EXPECT_NE(std::string(ended.what()).find(fifo.string()), std::string::npos) << ended.what();
            } catch (const std::system_error& error) {
                ADD_FAILURE() << what << ": " << error.what();
            }
            const auto ended = std::chrono::steady_clock::now();
            // The other thread writes `begun`, so it has to be joined before the time is compared.
            quitter.join();
            EXPECT_LT(ended - begun, std::chrono::seconds(1)) << what << quitFirst;
            // Without this the next pass would start with the quit already begun.
            Quitting::StartRun();
        }
    }
}

TEST(Files, AStreamWhoseWaitFailsIsAFailedRead) {
    const TemporaryFolder folder;
    const Path fifo = folder.path / "fifo";
    const FifoWriter writer(fifo, FifoWriter::Gives::APart);
    // The writer stalls after its part, so the reader has to wait for more and meets the failing
    // poll. What is left of the 500 is cleared below.
    pollingFails = 500;
    ExpectRefused([&] { ReadFile(fifo, 100, FileKind::RegularOrStream); }, "A stream whose wait fails",
                  "cannot wait for " + fifo.string());
    pollingFails = 0;
}

TEST(Files, AFailedOpenLeavesNoDescriptorOpen) {
    const TemporaryFolder folder;
    ReplaceFile(folder.path / "file", AsBytes("kept"));
    const size_t before = OpenDescriptors();
    examiningFails = true;
    // The file opens and only its examination fails, so a descriptor exists by then. One leaked
    // each time would raise the count by 100.
    for (int attempt = 0; attempt < 100; ++attempt) {
        ExpectRefused([&] { ReadFile(folder.path / "file", 100); }, "A file that cannot be examined", "examine");
    }
    examiningFails = false;
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(Files, WhatIsWrittenIsNeverReachedThroughALink) {
    const TemporaryFolder folder;
    const Path outside = folder.path / "outside";
    ReplaceFile(outside, AsBytes("kept"));
    const Path link = folder.path / "link";
    const Path dangling = folder.path / "dangling";
    std::filesystem::create_symlink(outside, link);
    std::filesystem::create_symlink(folder.path / "created", dangling);
    for (const int flags : {O_WRONLY | O_APPEND, O_WRONLY | O_CREAT | O_TRUNC, O_RDWR}) {
        ExpectRefused([&] { File(link, flags).Write(AsBytes("x")); }, "A link", "it is a symbolic link");
        // With O_CREAT, following the dangling link would create the file "created".
        ExpectRefused([&] { File(dangling, flags | O_CREAT); }, "A dangling link", "it is a symbolic link");
    }
    // Reading may go through a link; this also shows that the file behind it is unchanged.
    EXPECT_EQ(ReadTextFile(link, 100), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder.path / "created"));
}

TEST(Files, AFolderInTheWayOfAReplacementIsSetAside) {
    const TemporaryFolder folder;
    const Path file = folder.path / "file";
    // The folder stands first at the target and then at its ".new" path. It is not empty, so a
    // plain rmdir could not clear it away.
    for (const Path& inTheWay : {file, Path(file) += ".new"}) {
        std::filesystem::create_directories(inTheWay / "inside");
        ReplaceFile(file, AsBytes("written"));
        EXPECT_EQ(ReadTextFile(file, 100), "written");
        EXPECT_TRUE(std::filesystem::is_directory(Path(inTheWay) += ".unreadable-1"));
    }
}

}  // namespace
}  // namespace ossmark

/// Stands in for the C library's, so that a test can make it fail.
extern "C" int fstat(int descriptor, struct stat* status) noexcept {
    using Examine = int (*)(int, struct stat*);
    // RTLD_NEXT finds the next definition after this one, that of the C library; a plain call to
    // fstat would come back here. The lookup is done once.
    static const auto real = reinterpret_cast<Examine>(dlsym(RTLD_NEXT, "fstat"));
    if (ossmark::examiningFails) {
        errno = EIO;
        return -1;
    }
    return real(descriptor, status);
}

/// Stands in for the C library's, so that a test can make it fail.
extern "C" int poll(struct pollfd* watched, nfds_t count, int timeout) {
    using Poll = int (*)(struct pollfd*, nfds_t, int);
    static const auto real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
    if (ossmark::pollingFails > 0) {
        // Counted down at each call, so even a reader that tries again after every failure reaches
        // the real poll in the end.
        --ossmark::pollingFails;
        errno = ENOMEM;
        return -1;
    }
    return real(watched, count, timeout);
}
