#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

/// Destroys its object after a while, or as soon as it is out of view.
class AutoDestroyable final : public Component {
public:
    static void Describe(Type<AutoDestroyable>& type);

    void Destroy(float delay, bool whenHidden);

private:
    void OnCreate() override { SetEnabled(false); }
    void DestroyAfter(float delay) { Destroy(delay, false); }
    void DestroyWhenHidden(float longestDelay) { Destroy(longestDelay, true); }
    Routine AwaitDelay(float delay);
    Routine AwaitHidden();
};

}  // namespace ossmark
