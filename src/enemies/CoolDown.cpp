#include "enemies/CoolDown.h"

#include "engine/content/Type.h"

namespace ossmark {

void CoolDown::Describe(Type<CoolDown>& type) {
    type.Field("delay", &CoolDown::delay);
}

void CoolDown::StartCoolDown(Component& host, float seconds) {
    // One that has raised its end is past stopping, and may be the caller.
    if (counting) host.StopRoutine(routine);
    routine = host.StartRoutine(StartCoolDownEnumerator(host.GetTime(), seconds));
}

void CoolDown::Reset() {
    isCooldown = false;
    timeLeft = 0;
}

Routine CoolDown::StartCoolDownEnumerator(const Time& time, float seconds) {
    counting = isCooldown = true;
    OnCoolDownChanged.Raise(true);
    for (timeLeft = seconds; timeLeft > 0;) {
        timeLeft -= time.delta;
        co_await NextFrame{};
    }
    counting = false;
    Reset();
    OnCoolDownChanged.Raise(false);
}

}  // namespace ossmark
