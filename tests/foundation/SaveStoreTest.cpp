#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "foundation/save/SaveStore.h"
#include "support/LogCapture.h"

namespace ossmark {
namespace {

class SaveStoreTest : public testing::Test {
protected:
    static void Put(SaveStore& store, int coins, size_t padding = 0) {
        store.Write("PURSE", {{"coins", coins}, {"padding", std::string(padding, 'x')}});
        store.Commit();
    }

    void Save(std::initializer_list<int> commits) const {
        SaveStore store(file, "password");
        for (const int coins : commits) Put(store, coins);
    }

    /// -1 for a new game.
    [[nodiscard]] int Coins(std::string_view password = "password") const {
        const SaveStore store(file, password);
        const SaveObject* purse = store.TryRead("PURSE");
        return purse ? purse->at("coins").get<int>() : -1;
    }

    TemporaryFolder folder;
    Path file = folder.path / "save";
    LogCapture log;
};

TEST_F(SaveStoreTest, KeepsWhatWasCommittedAndNothingInTheClear) {
    EXPECT_EQ(Coins(), -1);
    Save({1, 2});
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(ReadTextFile(file).find("coins"), std::string::npos);
    SaveStore::Delete(file);
    EXPECT_EQ(Coins(), -1);
    EXPECT_TRUE(log.Take(LogLevel::Error).empty());
}

TEST_F(SaveStoreTest, SetsADamagedSaveAsideAndGoesOnFromThePreviousOne) {
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& bytes) { bytes.clear(); },    [](Bytes& bytes) { bytes.resize(25); },
        [](Bytes& bytes) { bytes.pop_back(); }, [](Bytes& bytes) { bytes[0] ^= 1; },
        [](Bytes& bytes) { bytes[10] ^= 1; },   [](Bytes& bytes) { bytes[bytes.size() / 2] ^= 1; },
    };
    int count = 0;
    for (const auto& damage : damages) {
        Save({1, 2});
        Bytes damaged = ReadFile(file);
        damage(damaged);
        ReplaceFile(file, damaged);

        EXPECT_EQ(Coins(), 1);
        EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
        Save({3});
        EXPECT_EQ(Coins(), 3);
        EXPECT_EQ(ReadFile(folder.path / ("save.unreadable-" + std::to_string(++count))), damaged);
    }
}

TEST_F(SaveStoreTest, AnotherPasswordStartsANewGameAndLosesNeitherFile) {
    Save({1, 2});
    const Bytes last = ReadFile(file);
    EXPECT_EQ(Coins("another"), -1);
    Save({7, 8});
    EXPECT_EQ(ReadFile(folder.path / "save.unreadable-1"), last);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "save.previous.unreadable-1"));
}

TEST_F(SaveStoreTest, AFullDiskLeavesTheLastCommitAndALaterOneSucceeds) {
    SaveStore store(file, "password");
    Put(store, 1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{4096, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Put(store, 2, 8192), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Coins(), 1);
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
                if (write(reports[1], &coins, sizeof coins) < 0) _exit(1);
            }
        }
        close(reports[1]);
        int committed = 0;
        ASSERT_GT(read(reports[0], &committed, sizeof committed), 0);
        usleep(round * 170);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &committed, sizeof committed) > 0) continue;
        close(reports[0]);

        const int coins = Coins();
        EXPECT_TRUE(coins == committed || coins == committed + 1) << coins << " after " << committed;
    }
    EXPECT_TRUE(log.Take(LogLevel::Error).empty());
}

}  // namespace
}  // namespace ossmark
