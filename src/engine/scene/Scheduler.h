#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace ossmark {

class Component;

/// Runs routines and delays, each kind in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time(time) {}

    RoutineId Start(Component& host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(Component& host);
    [[nodiscard]] bool IsRunning(RoutineId id) const;
    void Resume(RoutineWait::Phase phase);

    void Delay(Tracked& owner, float realSeconds, std::function<void()> action);
    void RunDueDelays();

    /// Frees the routines that have ended.
    void Sweep();

private:
    struct Running {
        RoutineId id;
        Component* host;  // None once it has ended.
        Routine routine;
        Routine::Position position;
        uint64_t frame = 0;
        double due = 0;
        double realDue = 0;
    };

    struct Delayed {
        Ref<Tracked> owner;
        double due;
        std::function<void()> action;
    };

    void Advance(size_t index);
    static void End(Running& running);
    [[nodiscard]] bool IsDue(const Running& running, RoutineWait::Phase phase) const;
    [[nodiscard]] size_t IndexOf(RoutineId id) const;

    const Time& time;
    std::vector<Running> routines;
    std::vector<Delayed> delays;
    RoutineId lastId = 0;
};

}  // namespace ossmark
