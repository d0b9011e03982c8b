#pragma once

#include "engine/content/BoundEvent.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// The cues of the count-downs to a mission and to a wave.
class Countdown final : public Component {
public:
    static void Describe(Type<Countdown>& type);

    /// Only 3, 2 and 1 have a cue.
    void PlayCountdown(int i) const;
    void PlayNewWave() const { wave.Raise(); }
    void PlayStart() const { start.Raise(); }

    BoundEvent<> count1;
    BoundEvent<> count2;
    BoundEvent<> count3;
    BoundEvent<> start;
    BoundEvent<> wave;
};

}  // namespace ossmark
