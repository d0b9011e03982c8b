#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ossmark {

/// No file can grow while it lives, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace ossmark
