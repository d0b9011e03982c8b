/*
 * Starts and ends headless games while a lease holds up a file, to check that a quit ends the wait
 * and that a later run waits again. The state behind Quitting belongs to the process: the end of a
 * game leaves it begun, and StartRun clears it. The tests therefore depend on when each game,
 * lease and thread ends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <optional>
#include <thread>

#include "engine/host/QuitSignals.h"
#include "harness/HeadlessGame.h"
#include "support/FileLimit.h"
#include "support/FolderContents.h"
#include "support/LeaseHolder.h"

namespace ossmark {
namespace {

std::vector<std::string> Names(const std::map<std::string, Bytes>& contents) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : contents) names.push_back(name);
    return names;
}

/// A game starts while a lease that is never given up holds up one of its files, and SIGTERM comes while it waits, or
/// before its host is built.
void StartAndQuit(const Path& data, const Path& leased, bool beforeTheHost) {
    // The default action of SIGTERM ends the process, so QuitSignals has to exist before the
    // signal is sent. The earlier handler is put back once QuitSignals is gone.
    const sighandler_t usual = std::signal(SIGTERM, SIG_DFL);
    {
        const QuitSignals signals;
        const LeaseHolder lease(leased, std::nullopt);
        if (beforeTheHost) raise(SIGTERM);
        std::thread quitter([&] {
            // The signal goes out only once an open is known to be held up, so it arrives during
            // the wait and not before it.
            if (!beforeTheHost && lease.AwaitHeldUpOpen()) kill(getpid(), SIGTERM);
        });
        try {
            // A game starts unquit by default, as the last test checks, which would hide a SIGTERM
            // that came before the host.
            const HeadlessGame game({.dataFolder = data, .startsARun = false});
            ADD_FAILURE() << "The game started without " << leased;
        } catch (const QuitEndedWait& ended) {
            // The message has to name the leased file, which shows that this wait was the one that
            // ended.
            EXPECT_NE(std::string(ended.what()).find(leased.string()), std::string::npos) << ended.what();
        }
        quitter.join();
        EXPECT_TRUE(Quitting::HasBegun()) << leased;
    }
    std::signal(SIGTERM, usual);
    Quitting::StartRun();
}

TEST(QuitDuringALeaseWaitTest, AQuitWhileALeaseHoldsUpAFileThatTheGameReadsAtItsStartLeavesItAsItWas) {
    const TemporaryFolder data;
    // This game is a temporary that ends with the statement, so its files are in place before the
    // first snapshot.
    HeadlessGame(HeadlessOptions{.dataFolder = data.path}).Step();
    for (const bool beforeTheHost : {false, true}) {
        for (const std::string leased : {"save", "events.bin", "tracking.sess.info"}) {
            // Taken anew for each case, as an earlier case may have rewritten the files that were
            // not leased.
            const std::map<std::string, Bytes> before = Contents(data.path);
            ASSERT_TRUE(before.contains(leased)) << leased;
            StartAndQuit(data.path, data.path / leased, beforeTheHost);
            // What the game had read before the quit, it may write as a quit does; nothing else.
            const std::map<std::string, Bytes> after = Contents(data.path);
            EXPECT_EQ(Names(after), Names(before)) << leased << beforeTheHost;
            EXPECT_TRUE(after.at(leased) == before.at(leased)) << leased << beforeTheHost;
        }
    }
}

TEST(QuitDuringALeaseWaitTest, TheEndOfAGameEndsTheLeaseWaitsOfItsWorkersAndTheNextRunWaitsAgain) {
    const TemporaryFolder folder;
    const Path file = folder.path / "leased";
    ReplaceFile(file, AsBytes("kept"));
    {
        // Optional, so that the game can end while the lease and the worker go on. This lease
        // never ends by itself, so only the quit lets the worker be joined.
        std::optional<HeadlessGame> game(std::in_place);
        const LeaseHolder lease(file, std::nullopt);
        std::thread worker([&] { EXPECT_THROW(static_cast<void>(ReadFile(file, 100)), QuitEndedWait); });
        // As closing the window does.
        game->host.Send(QuitEvent{});
        game->Step();
        game.reset();
        worker.join();
    }
    // Until the next run starts, the process quits.
    EXPECT_TRUE(Quitting::HasBegun());
    Quitting::StartRun();
    const HeadlessGame next;
    // This lease ends after 100 ms, so the read succeeds only if it waits instead of quitting.
    const LeaseHolder lease(file, std::chrono::milliseconds(100));
    EXPECT_EQ(ReadTextFile(file, 100), "kept");
}

TEST(QuitDuringALeaseWaitTest, AGameAfterTheEndOfAnotherInTheProcessStartsUnquitAndWaitsForALease) {
    const TemporaryFolder data;
    HeadlessGame(HeadlessOptions{.dataFolder = data.path}).Step();
    for (const std::string leased : {"save", "events.bin", "tracking.sess.info"}) {
        // On the first pass the temporary game above has left the quit begun, and later the game
        // of the pass before.
        ASSERT_TRUE(Quitting::HasBegun()) << "the end of the game before";
        const LeaseHolder lease(data.path / leased, std::chrono::milliseconds(100));
        try {
            const HeadlessGame game({.dataFolder = data.path});
            EXPECT_FALSE(Quitting::HasBegun()) << leased;
        } catch (const QuitEndedWait& ended) {
            ADD_FAILURE() << "The game quit at its start: " << ended.what();
        }
    }
}

}  // namespace
}  // namespace ossmark
