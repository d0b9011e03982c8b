/*
 * Offers its cue events to content and raises the one that fits a count. PlayStart is also an
 * operation that content can name.
 */
#include "foundation/audio/Countdown.h"

#include "engine/content/Type.h"

namespace ossmark {

void Countdown::Describe(Type<Countdown>& type) {
    type.Field("count1", &Countdown::count1).Field("count2", &Countdown::count2).Field("count3", &Countdown::count3);
    type.Field("start", &Countdown::start).Field("wave", &Countdown::wave);
    type.Operation("PlayStart", &Countdown::PlayStart);
}

void Countdown::PlayCountdown(int i) const {
    // Other numbers are ignored, so a longer count may pass through here.
    if (i == 3) count3.Raise();
    if (i == 2) count2.Raise();
    if (i == 1) count1.Raise();
}

}  // namespace ossmark
