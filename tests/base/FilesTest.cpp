#include <fcntl.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "support/FifoWatch.h"

namespace ossmark {
namespace {

void ExpectRefused(const std::function<void()>& open, const std::string& what) {
    try {
        open();
        ADD_FAILURE() << what << " was opened";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string_view(error.what()).find("not a regular file"), std::string_view::npos) << error.what();
    }
}

TEST(Files, OnlyARegularFileIsOpenedAndNothingWaitsForAFifosPeer) {
    const TemporaryFolder folder;
    const Path fifo = folder.path / "fifo";
    for (const int flags : {O_RDONLY, O_WRONLY, O_RDWR, O_WRONLY | O_CREAT | O_TRUNC}) {
        FifoWatch watch(fifo);
        ExpectRefused([&] { File(fifo, flags); }, fmt::format("A FIFO with flags {:#o}", flags));
        EXPECT_FALSE(watch.HadToStepIn()) << std::oct << flags;
        std::filesystem::remove(fifo);
    }
    ExpectRefused([&] { ReadFile(folder.path); }, "A folder");
    ExpectRefused([&] { ReadFile("/dev/zero"); }, "A device");
    EXPECT_NO_THROW(File(folder.path, O_RDONLY | O_DIRECTORY));
}

TEST(Files, AReplacementGoesOnOverWhateverAnEarlierOneLeftBehind) {
    const TemporaryFolder folder;
    const Path file = folder.path / "file";
    const Path linked = folder.path / "linked";
    ReplaceFile(linked, AsBytes("kept"));
    std::filesystem::create_symlink(linked, Path(file) += ".new");
    ReplaceFile(file, AsBytes("first"));
    {
        FifoWatch watch(Path(file) += ".new");
        ReplaceFile(file, AsBytes("second"));
        EXPECT_FALSE(watch.HadToStepIn());
        EXPECT_EQ(ReadTextFile(file), "second");
    }
    EXPECT_EQ(ReadTextFile(linked), "kept");
    EXPECT_FALSE(std::filesystem::exists(Path(file) += ".new"));
}

}  // namespace
}  // namespace ossmark
