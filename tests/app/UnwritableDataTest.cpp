/*
 * Plays a short session while the save cannot be written, because the disk is full or the folder
 * is read-only, and checks the coins and the file afterwards. The fixture leaves a save with 200
 * coins and Play earns one, hence the 201 in the tests. Scopes matter throughout: whether the
 * folder is unlocked before or after a game ends decides what that game can still write.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "foundation/profile/Inventory.h"
#include "foundation/save/SaveManager.h"
#include "harness/HeadlessGame.h"
#include "support/FileLimit.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"

namespace ossmark {
namespace {

/// Takes the right to write from a folder and its files while it lives, from root too.
class ReadOnly {
public:
    explicit ReadOnly(Path path) : folder(std::move(path)) {
        Change(std::filesystem::perm_options::remove);
        // Root passes permission checks through CAP_DAC_OVERRIDE, so removing the write bits is
        // not enough. Only the effective set is changed: the permitted set keeps the capability,
        // which lets the destructor raise it again.
        syscall(SYS_capget, &header, usual.data());
        auto limited = usual;
        limited[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, limited.data());
    }

    ~ReadOnly() {
        syscall(SYS_capset, &header, usual.data());
        Change(std::filesystem::perm_options::add);
    }

private:
    void Change(std::filesystem::perm_options how) const {
        using namespace std::filesystem;
        for (const Path& file : directory_iterator(folder)) permissions(file, perms::owner_write, how);
        permissions(folder, perms::owner_write, how);
    }

    Path folder;
    // A pid of 0 names the calling thread. Version 3 spreads each set over two 32-bit words, and
    // CAP_DAC_OVERRIDE is in the first.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
};

class UnwritableDataTest : public testing::Test {
protected:
    UnwritableDataTest() {
        HeadlessGame game(options);
        for (const int coins : {100, 200}) {
            Purse(game).SetCoins(coins);
            game.Resolve<SaveManager>().DoSave();
        }
    }

    static Currencies& Purse(HeadlessGame& game) { return game.Resolve<Inventory>().currencies; }

    /// Earns a coin, and is minimised and brought back.
    void Play(HeadlessGame& game) {
        game.world.OpenScene("Garage");
        Purse(game).AddCoinsAmount(1, IncomeSource::Mission, IncomeCriteria::S01M25);
        game.host.Send(PauseEvent{true});
        game.host.Send(PauseEvent{false});
        game.Run(1);
        const std::vector<std::string> errors = log.Take(LogLevel::Error);
        // Shows that a save was tried and failed. A game that never tried would leave the file
        // unchanged too.
        EXPECT_TRUE(std::ranges::any_of(errors, [](const auto& line) { return line.find("not saved") != line.npos; }));
    }

    void ExpectPlayLeavesTheSaveAlone() {
        const Bytes before = ReadFile(save, testFileLimit);
        {
            // The game ends before the file is compared, so a write at its end would be noticed as
            // well.
            HeadlessGame game(options);
            Play(game);
            EXPECT_EQ(Purse(game).Coins(), 201);
        }
        EXPECT_EQ(ReadFile(save, testFileLimit), before);
    }

    LogCapture log;
    // Declared before the options and the save path, which are initialised from it.
    TemporaryFolder folder;
    HeadlessOptions options{.dataFolder = folder.path};
    Path save = folder.path / "save";
};

TEST_F(UnwritableDataTest, TheGamePlaysOnWithTheDiskFull) {
    const FullDisk full;
    ExpectPlayLeavesTheSaveAlone();
}

TEST_F(UnwritableDataTest, TheGamePlaysOnInAReadOnlyFolder) {
    const ReadOnly locked(folder.path);
    ExpectPlayLeavesTheSaveAlone();
}

TEST_F(UnwritableDataTest, WhatWasEarnedMeanwhileIsSavedOnceTheFolderIsWritableAgain) {
    {
        HeadlessGame game(options);
        // Declared after the game and so destroyed before it: the folder is writable again when
        // the game ends.
        const ReadOnly locked(folder.path);
        Play(game);
    }
    HeadlessGame game(options);
    EXPECT_EQ(Purse(game).Coins(), 201);
}

TEST_F(UnwritableDataTest, ADamagedSaveThatCannotBeSetAsideYetIsNotOverwritten) {
    ReplaceFile(save, AsBytes("damaged"));
    {
        std::optional<ReadOnly> locked(folder.path);
        HeadlessGame game(options);
        Play(game);
        EXPECT_EQ(Purse(game).Coins(), 201) << "from the previous save";
        // The game is declared after the lock and would otherwise end first, with the folder still
        // read-only.
        locked.reset();
    }
    EXPECT_EQ(ReadTextFile(folder.path / "save.unreadable-1", testFileLimit), "damaged");
}

}  // namespace
}  // namespace ossmark
