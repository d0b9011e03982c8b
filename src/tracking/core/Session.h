#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "tracking/core/GameVersion.h"
#include "tracking/core/SessionDescriptor.h"
#include "tracking/core/TrackingContext.h"
#include "tracking/core/XXTEA.h"

namespace ossmark::tracking {

/// One stretch of play between a resume and a suspend, and what lies across them. It is started, stored and ended by
/// one thread; all else is safe on any.
class Session {
public:
    enum class State { Inactive = 0, Normal = 1, SendingBlocked = 2, TrackingBanned = 3 };

    static constexpr std::string_view sessionFileName = "tracking.sess.info";
    /// It takes some 300 bytes.
    static constexpr uint64_t maxSessionFileLength = 64 << 10;

    Session(const TrackingContext& context, std::string_view clientId);
    ~Session();

    void StartSession();
    void EndSession();
    void Store();

    [[nodiscard]] State CurrentState() const { return currentState; }

    /// Does nothing while no session runs, so a ban that arrives during a suspend cannot revive it.
    void SetCurrentState(State state);

    /// Tokens grow across sessions and runs.
    [[nodiscard]] int32_t CreateEventToken() { return ++eventToken; }

    [[nodiscard]] const GameVersion& ClientVersion() const { return clientVersion; }
    [[nodiscard]] const IEncrypter& SessionEncrypter() const { return sessionEncrypter; }

    /// 1 for the first session ever; 0 while none runs.
    [[nodiscard]] int32_t Counter() const;
    [[nodiscard]] DateTime StartTime() const;
    [[nodiscard]] TimeSpan RunningTime() const;
    [[nodiscard]] TimeSpan TotalGameTime() const;
    [[nodiscard]] TimeSpan TimeBetweenSessions() const;
    [[nodiscard]] TimeSpan PreviousSessionRunningTime() const { return Previous().runningTime; }
    [[nodiscard]] uint32_t InstallId() const { return Previous().installId; }
    [[nodiscard]] DateTime InstallTimeStamp() const { return Previous().installTimeStamp; }

private:
    struct Running {
        int32_t counter;
        DateTime startTime;
        TimeSpan startUptime;
    };

    [[nodiscard]] SessionDescriptor Previous() const;
    [[nodiscard]] TimeSpan Elapsed() const;
    void RestorePreviousSession();
    SessionDescriptor StoreCurrentSession();

    const TrackingContext& context;
    const Logger logger = context.logger.SubLogger("Session");
    const GameVersion clientVersion;
    const XXTEAEncrypter sessionEncrypter{clientVersion.kri};
    std::atomic<State> currentState = State::Inactive;
    std::atomic<int32_t> eventToken = 0;

    mutable std::mutex mutex;  ///< Never held while a file is written: pushes take it.
    SessionDescriptor previousSessionInfo;
    std::optional<Running> running;
};

}  // namespace ossmark::tracking
