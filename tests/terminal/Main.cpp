// ossmark-terminal COMMAND...: runs COMMAND as the foreground job of an interactive shell in a pseudo-terminal of its
// own, as a terminal window runs a program that a user types. What the terminal shows is copied to the standard
// output. SIGUSR1 closes the terminal, as closing its window does; SIGTERM too. Its exit status is then the command's,
// as a shell gives it.
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

namespace {

volatile sig_atomic_t closing = 0;

void Close(int) {
    closing = 1;
}

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string TypedLine(int count, char** words) {
    std::string line;
    for (int i = 0; i < count; ++i) line += (i > 0 ? " " : "") + Quoted(words[i]);
    return line + "\n";
}

/// Copies what the terminal shows until it is told to close.
void Show(int terminal) {
    char buffer[4096];
    while (!closing) {
        pollfd watched{.fd = terminal, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, 10) <= 0) continue;
        const ssize_t count = read(terminal, buffer, sizeof buffer);
        if (count <= 0) return;
        static_cast<void>(write(STDOUT_FILENO, buffer, count));
    }
}

/// The programs that the shell left behind, which this one has adopted.
void KillAdopted() {
    std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
    for (pid_t child = 0; children >> child;) kill(child, SIGKILL);
}

/// The status of the last child that is not the shell, once all have ended or a minute has passed.
int AwaitCommand(pid_t shell) {
    using namespace std::chrono;
    int status = 1;
    const auto giveUp = steady_clock::now() + minutes(1);
    for (;;) {
        int result = 0;
        const pid_t ended = waitpid(-1, &result, WNOHANG);
        if (ended < 0) return status;
        if (ended > 0 && ended != shell) status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
        if (ended == 0 && steady_clock::now() > giveUp) KillAdopted();
        if (ended == 0) std::this_thread::sleep_for(milliseconds(10));
    }
}

}  // namespace

int main(int count, char** words) {
    if (count < 2) return 2;
    // The command outlives the shell, whose end is part of closing a terminal; it is then this program's child.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::signal(SIGUSR1, Close);
    std::signal(SIGTERM, Close);
    int terminal = -1;
    const pid_t shell = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (shell < 0) return 2;
    if (shell == 0) {
        // Lines end as programs write them, so that what they write reads the same here as in a file.
        termios modes{};
        tcgetattr(STDIN_FILENO, &modes);
        modes.c_oflag &= ~ONLCR;
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        std::signal(SIGUSR1, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        execlp("bash", "bash", "--norc", "--noprofile", "-i", nullptr);
        _exit(127);
    }
    const std::string line = TypedLine(count - 1, words + 1);
    static_cast<void>(write(terminal, line.data(), line.size()));
    Show(terminal);
    close(terminal);
    return AwaitCommand(shell);
}
