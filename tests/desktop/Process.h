#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"

namespace ossmark {

/// Polls in real time. The limit only ends a test that has already failed, so it is generous.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 120);

/// Another program, which does not outlive this object, nor do the programs that it starts once it has ended. Both its
/// outputs are collected.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    [[nodiscard]] std::string Output() const;
    [[nodiscard]] bool HasEnded();
    void Signal(int number) const;
    [[nodiscard]] int Id() const { return id; }

    /// The exit status as a shell gives it; none when the program goes on running.
    std::optional<int> Wait();

private:
    TemporaryFolder folder;
    int id = 0;
    std::optional<int> status;
};

}  // namespace ossmark
