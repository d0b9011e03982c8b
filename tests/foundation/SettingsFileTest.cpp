/*
 * Gives BuildSettings files that it must refuse and compares the whole message: the path, the line
 * and the problem.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/content/Node.h"
#include "foundation/BuildSettings.h"

namespace ossmark {
namespace {

std::string AliasChain(int steps) {
    std::string text = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int step = 1; step < steps; ++step) {
        const std::string before = fmt::format("*a{}", step - 1);
        text += fmt::format("a{0}: &a{0} [{1}]\n", step, fmt::join(std::vector(10, before), ", "));
    }
    return text;
}

TEST(SettingsFileTest, AWrongFileIsRefusedWithItsNameAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"savePassword: one\n\nsavePassword: two\n", ":3: \"savePassword\" is given twice"},
        {AliasChain(9), ":4: its aliases repeat too much"},
    };
    const TemporaryFolder folder;
    const Path file = folder.path / "settings.yaml";
    for (const auto& [text, problem] : cases) {
        ReplaceFile(file, AsBytes(text));
        BuildSettings settings;
        try {
            settings.Override(file);
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), file.string() + problem);
        }
    }
}

}  // namespace
}  // namespace ossmark
