/*
 * Forks a child that takes the lease and reports through a pipe with one byte, so the constructor
 * returns only once the lease is held. The parent then follows the lease in the kernel's lock
 * table, and ends the child on destruction.
 */
#include "LeaseHolder.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace ossmark {

LeaseHolder::LeaseHolder(const Path& file, std::optional<std::chrono::milliseconds> givesUpAfter, Kind kind) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    child = fork();
    if (child == 0) Hold(file, ends[1], givesUpAfter, kind);
    // With the parent's copy closed, a child that dies unheard gives an end of file here, not an
    // endless read.
    close(ends[1]);
    char ready = 0;
    const bool holds = read(ends[0], &ready, 1) == 1 && ready == 'y';
    close(ends[0]);
    if (!holds) throw std::runtime_error("cannot take a lease on " + file.string());
}

LeaseHolder::~LeaseHolder() {
    kill(child, SIGKILL);
    // Reaps the child, so no zombie stays behind.
    waitpid(child, nullptr, 0);
}

bool LeaseHolder::HoldsUpAnOpen() const {
    std::ifstream locks("/proc/locks");
    // The spaces keep process 12 from matching a line about 123.
    const std::string holder = " " + std::to_string(child) + " ";
    for (std::string line; std::getline(locks, line);) {
        if (line.find("LEASE  BREAKING") != std::string::npos && line.find(holder) != std::string::npos) return true;
    }
    return false;
}

bool LeaseHolder::AwaitHeldUpOpen() const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!HoldsUpAnOpen()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Only what is safe in a child of a threaded process.
void LeaseHolder::Hold(const Path& file, int ready, std::optional<std::chrono::milliseconds> givesUpAfter, Kind kind) {
    // A test that ends by a crash ends its holders too, which would otherwise keep its output open.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sigset_t asked;
    sigemptyset(&asked);
    sigaddset(&asked, SIGIO);
    // Blocked before the lease is taken: a break signal then stays pending for sigwaitinfo, where
    // its default action would kill the child.
    sigprocmask(SIG_BLOCK, &asked, nullptr);
    const bool writes = kind == Kind::Write;
    // The kernel grants a read lease only on a descriptor opened read-only.
    const int descriptor = open(file.c_str(), writes ? O_RDWR : O_RDONLY);
    const bool holds = descriptor >= 0 && fcntl(descriptor, F_SETLEASE, writes ? F_WRLCK : F_RDLCK) == 0;
    static_cast<void>(write(ready, holds ? "y" : "n", 1));
    if (!holds) _exit(1);
    siginfo_t info;
    sigwaitinfo(&asked, &info);
    if (!givesUpAfter) {
        for (;;) pause();
    }
    usleep(std::chrono::microseconds(*givesUpAfter).count());
    fcntl(descriptor, F_SETLEASE, F_UNLCK);
    _exit(0);
}

}  // namespace ossmark
