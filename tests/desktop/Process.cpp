#include "desktop/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/FileLimit.h"

namespace ossmark {

bool Eventually(const std::function<bool()>& condition, double seconds) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + duration<double>(seconds); !condition();) {
        if (steady_clock::now() > end) return false;
        std::this_thread::sleep_for(25ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int output = open((folder.path / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    id = fork();
    if (id == 0) {
        // Its own group, so that what it starts ends with it.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A shell's background job ignores interrupts, `nohup` hang-ups, and that is inherited.
        for (const int signal : {SIGHUP, SIGINT}) std::signal(signal, SIG_DFL);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(output, stream);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(output);
    if (id < 0) throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (HasEnded()) return;
        Signal(signal);
        Wait();
    }
}

std::string Process::Output() const {
    return ReadTextFile(folder.path / "output", testFileLimit);
}

// Until it is reaped, its number is not given to another, and so neither is the number of its group.
bool Process::HasEnded() {
    siginfo_t ended{};
    if (status || waitid(P_PID, id, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != id) {
        return status.has_value();
    }
    kill(-id, SIGKILL);
    int result = 0;
    waitpid(id, &result, 0);
    status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
    return true;
}

void Process::Signal(int number) const {
    if (!status) kill(id, number);
}

std::optional<int> Process::Wait() {
    return Eventually([this] { return HasEnded(); }) ? status : std::nullopt;
}

}  // namespace ossmark
