#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ossmark {

/// No file of this process can grow beyond `limit` bytes while it lives, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t limit = 0) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{limit, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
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
