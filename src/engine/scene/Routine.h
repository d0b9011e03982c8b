#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace ossmark {

/// Goes on in the first later frame by which this much game time has passed.
struct Seconds {
    float count;
};

/// The same in real time, which goes on at time scale 0.
struct RealSeconds {
    float count;
};

struct NextFrame {};

/// Goes on after the next physics step and its contacts.
struct PhysicsStep {};

/// Goes on after this frame is drawn.
struct EndOfFrame {};

/// Names a started routine. 0 is none.
using RoutineId = uint64_t;

/// What a started routine waits for.
struct RoutineWait {
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    Phase phase = Phase::Frame;
    float seconds = 0;
    float realSeconds = 0;
};

/// A coroutine for Component::StartRoutine. It can co_await any of the above, or another Routine. Take parameters by
/// value, and make it a member function rather than a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Where the innermost routine of a chain stands.
    struct Position {
        std::coroutine_handle<> next;
        RoutineWait wait;
    };

    struct promise_type {
        struct Suspend : std::suspend_always {
            void await_suspend(Handle routine) const { *routine.promise().position = {routine, wait}; }
            RoutineWait wait;
        };

        struct Call : std::suspend_always {
            Handle await_suspend(Handle routine) const {
                called.promise().position = routine.promise().position;
                called.promise().caller = routine;
                return called;
            }
            Handle called;
        };

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle routine) const noexcept { return routine.promise().caller; }
        };

        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Suspend await_transform(Seconds wait) { return {.wait = {.seconds = wait.count}}; }
        Suspend await_transform(RealSeconds wait) { return {.wait = {.realSeconds = wait.count}}; }
        Suspend await_transform(NextFrame) { return {}; }
        Suspend await_transform(PhysicsStep) { return {.wait = {RoutineWait::Phase::PhysicsStep}}; }
        Suspend await_transform(EndOfFrame) { return {.wait = {RoutineWait::Phase::EndOfFrame}}; }
        Call await_transform(const Routine& routine) { return {.called = routine.handle}; }

        Position* position = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace ossmark
