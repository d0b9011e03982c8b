/*
 * Drives SaveStore through real files in a temporary folder and looks at what a new store makes of
 * them. The tests share one pattern: commit known numbers of coins, harm or replace a file,
 * reopen, then check the coins, the log and the files set aside. Two commits, of 1 and then 2,
 * leave 2 in "save" and 1 in "save.previous", so the number read back tells which file was used,
 * and -1 tells that neither was. The last tests cut a commit short, by a limit on file size and by
 * killing the process.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "foundation/save/SaveStore.h"
#include "foundation/save/SaveText.h"
#include "support/FifoWatch.h"
#include "support/FileLimit.h"
#include "support/LogCapture.h"
#include "support/SealedSave.h"

namespace ossmark {
namespace {

/// Arrays around a number, `depth` of them.
SaveObject Nested(int depth) {
    // Wraps the value from the inside out, without recursion: a depth of 2 gives [[0]], and 0
    // gives the bare number.
    SaveObject value = 0;
    for (int level = 0; level < depth; ++level) {
        // The array is made explicitly, as braces around a single JSON value may be taken for a
        // copy of it instead of an array holding it.
        SaveObject outer = SaveObject::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

/// An object of `members` members, one of them the coins.
SaveObject Wide(int members, int coins = 2) {
    // New members are named after the current size, so no name repeats and the loop ends: Wide(3)
    // holds coins, m1 and m2. Coins are there even for a smaller count than 1.
    SaveObject purse = {{"coins", coins}};
    while (std::ssize(purse) < members) purse[fmt::format("m{}", purse.size())] = 0;
    return purse;
}

class SaveStoreTest : public testing::Test {
protected:
    // Write comes first and changes what the store holds, and Commit brings that to disk. When
    // Commit throws, the written value stays in the store, which the test of a full disk relies
    // on. The padding makes the file larger.
    static void Put(SaveStore& store, int coins, size_t padding = 0) {
        store.Write("PURSE", {{"coins", coins}, {"padding", std::string(padding, 'x')}});
        store.Commit();
    }

    /// Writes the text as a commit would, where a store refuses to: the last commit is kept as the previous one.
    void CommitUnread(std::string_view text) const {
        // The copy must come before the new text takes the file's place. It throws if there is no
        // save yet, so a test has to commit one first.
        std::filesystem::copy_file(file, folder.path / "save.previous",
                                   std::filesystem::copy_options::overwrite_existing);
        WriteSealedSave(file, "password", text);
    }

    // Opens a store of its own, so it starts from what is on disk, and leaves the last two numbers
    // in "save" and "save.previous".
    void Save(std::initializer_list<int> commits) const {
        SaveStore store(file, "password");
        for (const int coins : commits) Put(store, coins);
    }

    /// -1 for a new game.
    [[nodiscard]] int Coins(std::string_view password = "password") const {
        // A new store reads the files again, so the answer comes from disk and not from the memory
        // of a store that wrote them. Opening may also set files aside and log, so tests that need
        // the stored bytes read them before this call.
        const SaveStore store(file, password);
        const SaveObject* purse = store.TryRead("PURSE");
        return purse ? purse->at("coins").get<int>() : -1;
    }

    // Must stay ahead of `file`, which is built from its path: members are initialized in the
    // order of their declaration.
    TemporaryFolder folder;
    Path file = folder.path / "save";
    // Take also removes what it returns, so the loops below can count the messages of one round.
    LogCapture log;
};

TEST_F(SaveStoreTest, KeepsWhatWasCommittedAndNothingInTheClear) {
    EXPECT_EQ(Coins(), -1);
    Save({1, 2});
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(ReadTextFile(file, testFileLimit).find("coins"), std::string::npos);
    // "save.previous" existed too after two commits, so a new game afterwards shows that Delete
    // removes both.
    SaveStore::Delete(file);
    EXPECT_EQ(Coins(), -1);
    EXPECT_TRUE(log.Take(LogLevel::Error).empty());
}

TEST_F(SaveStoreTest, SetsADamagedSaveAsideAndGoesOnFromThePreviousOne) {
    // Cuts the file to nothing, to 25 bytes and by its last byte, then flips the lowest bit of the
    // first byte, of byte 10 and of the middle one.
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& bytes) { bytes.clear(); },    [](Bytes& bytes) { bytes.resize(25); },
        [](Bytes& bytes) { bytes.pop_back(); }, [](Bytes& bytes) { bytes[0] ^= 1; },
        [](Bytes& bytes) { bytes[10] ^= 1; },   [](Bytes& bytes) { bytes[bytes.size() / 2] ^= 1; },
    };
    // Runs on through the rounds, as the folder is not emptied between them: the files set aside
    // end at "save.unreadable-6".
    int count = 0;
    for (const auto& damage : damages) {
        // Two commits are needed in later rounds too: after one, "save.previous" would hold the 3
        // of the round before.
        Save({1, 2});
        Bytes damaged = ReadFile(file, testFileLimit);
        damage(damaged);
        ReplaceFile(file, damaged);

        EXPECT_EQ(Coins(), 1);
        EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
        Save({3});
        EXPECT_EQ(Coins(), 3);
        EXPECT_EQ(ReadFile(folder.path / ("save.unreadable-" + std::to_string(++count)), testFileLimit), damaged);
    }
}

TEST_F(SaveStoreTest, ASaveNestedTooDeepIsSetAsideAndThePreviousOneUsed) {
    // The file's object and "PURSE" are two levels.
    int aside = 0;
    // With the two objects around them, maxSaveDepth - 2 arrays reach the bound exactly and one
    // more passes it. The last depth lies far beyond it, where a reader that recursed without a
    // bound could run out of stack.
    for (const auto& [depth, isRead] :
         {std::pair{maxSaveDepth - 2, true}, {maxSaveDepth - 1, false}, {100'000, false}}) {
        // Delete leaves the files set aside in place, so their numbers go on: the second round
        // makes "save.unreadable-1", the third "save.unreadable-2".
        SaveStore::Delete(file);
        Save({1});
        // A depth of 2 gives [[0]], and with the text around it
        // {"PURSE":{"coins":2,"nested":[[0]]}}, four levels in all.
        const std::string nested = std::string(depth, '[') + "0" + std::string(depth, ']');
        CommitUnread(R"({"PURSE":{"coins":2,"nested":)" + nested + "}}");
        const Bytes deep = ReadFile(file, testFileLimit);

        EXPECT_EQ(Coins(), isRead ? 2 : 1) << depth;
        const std::vector<std::string> errors = log.Take(LogLevel::Error);
        // Has to stop the test on a mismatch, since errors[0] is read below and must exist.
        ASSERT_EQ(errors.size(), isRead ? 0u : 1u) << depth;
        if (isRead) continue;
        EXPECT_NE(errors[0].find(fmt::format("more than {} deep", maxSaveDepth)), std::string::npos) << errors[0];
        Save({3});
        EXPECT_EQ(Coins(), 3);
        EXPECT_EQ(ReadFile(folder.path / ("save.unreadable-" + std::to_string(++aside)), testFileLimit), deep);
    }
}

TEST_F(SaveStoreTest, ASaveWithAnObjectWiderThanASaveMayHoldIsSetAsideAndThePreviousOneUsed) {
    struct Case {
        std::string name;
        SaveObject purse;
        bool isRead;
        std::string error;
    };
    // The purse is what meets the bound; the object around it has a single member. Both purses
    // hold 2 coins, so a 1 read back comes from the previous save.
    const Case cases[] = {
        {"as wide as may be", Wide(maxSaveMembers), true, ""},
        {"too wide", Wide(maxSaveMembers + 1), false, fmt::format("more than {} members", maxSaveMembers)},
    };
    int aside = 0;
    for (const Case& each : cases) {
        SaveStore::Delete(file);
        Save({1});
        CommitUnread(SaveObject{{"PURSE", each.purse}}.dump());
        // Taken before Coins(), which moves the file away if it refuses it.
        const Bytes stored = ReadFile(file, testFileLimit);

        EXPECT_EQ(Coins(), each.isRead ? 2 : 1) << each.name;
        const std::vector<std::string> errors = log.Take(LogLevel::Error);
        ASSERT_EQ(errors.size(), each.isRead ? 0u : 1u) << each.name;
        if (each.isRead) continue;
        EXPECT_NE(errors[0].find(each.error), std::string::npos) << errors[0];
        Save({3});
        EXPECT_EQ(Coins(), 3);
        EXPECT_EQ(ReadFile(folder.path / ("save.unreadable-" + std::to_string(++aside)), testFileLimit), stored)
            << each.name;
    }
}

TEST_F(SaveStoreTest, WhatIsNoRegularFileIsUnreadableAndSetAsideWithoutWaitingOnIt) {
    const Path previous = folder.path / "save.previous";
    // Opening a FIFO to read waits until something opens it to write, so a store that simply
    // opened the path would hang. The watch tells whether it had to step in.
    const auto fifo = [](const Path& at) { return std::make_unique<FifoWatch>(at); };
    // A folder makes nobody wait, so there is no watch, and the check below must allow for null.
    const auto folderAt = [](const Path& at) {
        std::filesystem::create_directory(at);
        return std::unique_ptr<FifoWatch>();
    };
    const std::function<std::unique_ptr<FifoWatch>(const Path&)> makes[] = {fifo, folderAt};
    for (const auto& make : makes) {
        for (const Path& odd : {file, previous}) {
            // Starting from an empty folder makes the number of the file set aside 1 in all four
            // rounds.
            std::filesystem::remove_all(folder.path);
            std::filesystem::create_directory(folder.path);
            Save({1, 2});
            std::filesystem::remove(odd);
            const std::unique_ptr<FifoWatch> watch = make(odd);
            // The previous save is needed only when the save itself fails, so the save is damaged
            // to bring the store to it.
            if (odd == previous) ReplaceFile(file, AsBytes("damaged"));

            // With the odd thing at "save" the previous commit, 1, is used; with it at
            // "save.previous" nothing readable is left.
            EXPECT_EQ(Coins(), odd == file ? 1 : -1);
            EXPECT_FALSE(watch && watch->HadToStepIn()) << odd;
            const std::vector<std::string> errors = log.Take(LogLevel::Error);
            // The number of errors differs: a damaged save is reported before the odd previous
            // one. The message looked for is therefore the last.
            ASSERT_FALSE(errors.empty()) << odd;
            EXPECT_NE(errors.back().find(odd.string() + ", as it is not a regular file"), std::string::npos)
                << errors.back();
            // += appends to the file name itself, where / would name something inside it.
            EXPECT_TRUE(std::filesystem::exists(Path(odd) += ".unreadable-1")) << odd;
            Save({3});
            EXPECT_EQ(Coins(), 3);
        }
    }
}

TEST_F(SaveStoreTest, ASaveLargerThanOneThatIsReadIsSetAsideUnreadAndThePreviousOneUsed) {
    int aside = 0;
    // The file is extended without writing its content, which takes little disk space where files
    // may have holes. The second size, 2 to the power of 33, would become 0 if cut to 32 bits and
    // then pass for a small file.
    for (const uint64_t size : {uint64_t{1} << 30, uint64_t{8} << 30}) {
        SaveStore::Delete(file);
        Save({1, 2});
        std::filesystem::resize_file(file, size);

        EXPECT_EQ(Coins(), 1) << size;
        const std::vector<std::string> errors = log.Take(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << size;
        EXPECT_NE(errors[0].find("as it holds more than"), std::string::npos) << errors[0];
        Save({3});
        EXPECT_EQ(Coins(), 3);
        // Compares sizes and not contents, which would mean reading gigabytes.
        EXPECT_EQ(std::filesystem::file_size(folder.path / ("save.unreadable-" + std::to_string(++aside))), size);
    }
}

TEST_F(SaveStoreTest, TheLargestSaveThatIsReadCanBeWrittenAndALargerOneIsNot) {
    // The file's object and "PURSE" are two levels, and the purse's own members one more.
    const size_t rest = SaveObject{{"PURSE", {{"coins", 1}, {"padding", ""}}}}.dump().size();
    // `rest` is the size of the JSON around an empty padding, 34 bytes, and an x adds one byte, so
    // a padding of maxSaveSize - rest meets the bound exactly.
    const auto padded = [](size_t size) { return SaveObject{{"coins", 1}, {"padding", std::string(size, 'x')}}; };
    const auto deep = [](int depth) { return SaveObject{{"coins", 1}, {"nested", Nested(depth)}}; };
    struct Case {
        std::string name;
        SaveObject largest, larger;
        std::string error;
    };
    const Case cases[] = {
        {"size", padded(maxSaveSize - rest), padded(maxSaveSize - rest + 1),
         fmt::format("it holds more than {} bytes", maxSaveSize)},
        {"members", Wide(maxSaveMembers, 1), Wide(maxSaveMembers + 1, 1),
         fmt::format("an object in it has more than {} members", maxSaveMembers)},
        {"depth", deep(maxSaveDepth - 2), deep(maxSaveDepth - 1),
         fmt::format("it nests values more than {} deep", maxSaveDepth)},
    };
    for (const Case& each : cases) {
        SaveStore::Delete(file);
        SaveStore store(file, "password");
        store.Write("PURSE", each.largest);
        store.Commit();
        EXPECT_EQ(Coins(), 1) << each.name;
        const Bytes largest = ReadFile(file, testFileLimit);

        // Stands outside the try, so the refusal has to come from Commit. The same store made the
        // good commit, whose file must stay as it was.
        store.Write("PURSE", each.larger);
        try {
            store.Commit();
            ADD_FAILURE() << each.name << " one past its bound was written";
        } catch (const UnreadableSaveError& error) {
            EXPECT_NE(std::string_view(error.what()).find(each.error), std::string_view::npos) << error.what();
        }
        EXPECT_TRUE(ReadFile(file, testFileLimit) == largest) << each.name;
        EXPECT_TRUE(log.Take(LogLevel::Error).empty()) << each.name;
    }
}

TEST_F(SaveStoreTest, AFolderAtANameThatACommitWritesIsSetAsideAndTheSaveWritten) {
    for (const std::string name : {"save.new", "save.previous", "save.previous.new"}) {
        // Both are tried because removing a folder succeeds on an empty one and fails on a filled
        // one.
        for (const bool empty : {true, false}) {
            std::filesystem::remove_all(folder.path);
            std::filesystem::create_directory(folder.path);
            Save({1, 2});
            const Path odd = folder.path / name;
            // Removing a name that does not exist is no error, so this also serves for names that
            // the commits left no file at.
            std::filesystem::remove(odd);
            std::filesystem::create_directory(odd);
            if (!empty) ReplaceFile(odd / "kept", AsBytes("kept"));
            const Bytes last = ReadFile(file, testFileLimit);

            Save({3});
            EXPECT_EQ(Coins(), 3) << name;
            EXPECT_EQ(ReadFile(folder.path / "save.previous", testFileLimit), last) << name;
            const Path aside = Path(odd) += ".unreadable-1";
            EXPECT_TRUE(std::filesystem::is_directory(aside)) << name;
            EXPECT_EQ(std::filesystem::exists(aside / "kept"), !empty) << name;
            // One warning and no error: something was moved out of the way, but no save was lost.
            const std::vector<std::string> warnings = log.Take(LogLevel::Warning);
            ASSERT_EQ(warnings.size(), 1u) << name;
            EXPECT_NE(warnings[0].find(aside.string()), std::string::npos) << warnings[0];
            EXPECT_TRUE(log.Take(LogLevel::Error).empty()) << name;
        }
    }
}

TEST_F(SaveStoreTest, ALinkAtTheSaveThatLeadsNowhereIsSetAsideAndALinkBesideItKept) {
    const Path aside = folder.path / "save.unreadable-1";
    // A link to nothing and a link to itself stand at the save; the third stands at the name that
    // a damaged save would be given. A check that follows links finds nothing at that name and
    // would take it for free.
    const std::pair<Path, Path> links[] = {
        {file, folder.path / "absent"}, {file, file}, {aside, folder.path / "absent"}};
    for (const auto& [link, target] : links) {
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        Save({1, 2});
        if (link == file)
            std::filesystem::remove(file);
        else
            ReplaceFile(file, AsBytes("damaged"));
        std::filesystem::create_symlink(target, link);

        EXPECT_EQ(Coins(), 1) << link << " to " << target;
        EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u) << link << " to " << target;
        // Reads the link itself, so it shows that the link was moved, or kept, with its target
        // unchanged.
        EXPECT_EQ(std::filesystem::read_symlink(link == file ? aside : link), target);
        if (link == aside) {
            EXPECT_EQ(ReadTextFile(folder.path / "save.unreadable-2", testFileLimit), "damaged");
        }
        Save({3});
        EXPECT_EQ(Coins(), 3);
    }
}

TEST_F(SaveStoreTest, AnotherPasswordStartsANewGameAndLosesNeitherFile) {
    Save({1, 2});
    const Bytes last = ReadFile(file, testFileLimit);
    EXPECT_EQ(Coins("another"), -1);
    // Two commits fill both names again, so the files set aside would show it if either had been
    // overwritten.
    Save({7, 8});
    EXPECT_EQ(ReadFile(folder.path / "save.unreadable-1", testFileLimit), last);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "save.previous.unreadable-1"));
}

TEST_F(SaveStoreTest, AFullDiskLeavesTheLastCommitAndALaterOneSucceeds) {
    SaveStore store(file, "password");
    Put(store, 1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again.
    const rlimit tight{4096, usual.rlim_max};
    // Going past the limit sends SIGXFSZ, which would end the process; when it is ignored, the
    // write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Put(store, 2, 8192), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Coins(), 1);
    // No Write is needed, as the 2 from the failed commit is still in the store.
    store.Commit();
    EXPECT_EQ(Coins(), 2);
}

TEST_F(SaveStoreTest, SurvivesBeingKilledAtAnyPointOfACommit) {
    Save({0});
    for (int round = 0; round < 25; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        if (child == 0) {
            SaveStore store(file, "password");
            for (int coins = 1;; ++coins) {
                Put(store, coins, 20'000);
                // Reports a number after its commit has returned, so what the parent reads was
                // committed. _exit skips the exit handlers copied from the parent.
                if (write(reports[1], &coins, sizeof coins) < 0) _exit(1);
            }
        }
        // The parent has to close its own writing end, or the loop that drains the pipe would
        // never see its end.
        close(reports[1]);
        int committed = 0;
        // Waits for the child's first commit, so the file no longer holds a number from the round
        // before.
        ASSERT_GT(read(reports[0], &committed, sizeof committed), 0);
        // Moves the kill from 0 to 4080 microseconds after that report, to meet different moments
        // of a commit.
        usleep(round * 170);
        kill(child, SIGKILL);
        // Once the child is reaped it writes no more, and the pipe ends after its last report,
        // which stays in `committed`.
        waitpid(child, nullptr, 0);
        while (read(reports[0], &committed, sizeof committed) > 0) continue;
        close(reports[0]);

        const int coins = Coins();
        // The kill may fall between a commit and its report: after a last report of 7 the file may
        // hold 7 or 8.
        EXPECT_TRUE(coins == committed || coins == committed + 1) << coins << " after " << committed;
    }
    EXPECT_TRUE(log.Take(LogLevel::Error).empty());
}

}  // namespace
}  // namespace ossmark
