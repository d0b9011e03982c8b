/*
 * Builds a seccomp filter that makes chosen system calls fail with a given error, and runs an
 * action under it on a thread of its own.
 */
#include "support/RefusedCalls.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <thread>
#include <vector>

namespace ossmark {
namespace {

/// Fails the calls with `error` for the descriptors from `first` on. A filter lasts as long as its thread.
void Refuse(std::initializer_list<long> calls, int error, int first) {
    constexpr int lastDescriptor = 1 << 20;  // Leaves out AT_FDCWD, with which stat(2) reaches newfstatat.
    const auto count = static_cast<uint8_t>(calls.size());
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long call : calls) {
        // Jumps count from the next instruction. With three calls the distances are 3, 2 and 1,
        // each passing the remaining comparisons and the first "allow" to land on the load of the
        // argument.
        const auto rest = static_cast<uint8_t>(count - (filter.size() - 1));  // to the check of the descriptor
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), rest, 0));
    }
    // A call that matched nothing falls into the first "allow". With `first` at 7, descriptor 6 is
    // allowed and 7 fails.
    const sock_filter check[] = {
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, static_cast<uint32_t>(first), 0, 2),
        BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, lastDescriptor, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(error)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    filter.insert(filter.end(), std::begin(check), std::end(check));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Without this the kernel refuses a filter from an unprivileged process.
    ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0) << "seccomp: " << strerror(errno);
}

}  // namespace

void WithCallsRefused(std::initializer_list<long> calls, int error, const std::function<void()>& action) {
    // The temporary thread is joined at the end of this statement, so the action is over on return
    // and the captured references stay valid.
    std::jthread([&] {
        // The kernel hands out the lowest free number, so this finds where the action's own
        // descriptors will start; lower ones already open keep working.
        const int next = open("/dev/null", O_RDONLY);
        close(next);
        Refuse(calls, error, next);
        // A failed assertion returns only from Refuse, and the action must not run unfiltered.
        if (!testing::Test::HasFatalFailure()) action();
    });
}

void WithTheDiskFull(const std::function<void()>& action) {
    WithCallsRefused({SYS_write, SYS_writev, SYS_pwrite64, SYS_pwritev, SYS_pwritev2, SYS_fallocate}, ENOSPC, action);
}

}  // namespace ossmark
