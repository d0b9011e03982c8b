#pragma once

#include "engine/ui/Widget.h"

// Movements in real time that change only how an object is drawn, and so cost nothing in frames that are not.
namespace ossmark {

/// Fades, slides and pops its object in whenever it is enabled.
class Appear final : public Widget {
public:
    static void Describe(Type<Appear>& type);
    void Restyle(Look& look) const override;
    void Restart();

    Vec2 from{0};
    float scale = 1;
    float delay = 0;
    float time = 0.3f;

private:
    void OnEnable() override { Restart(); }

    double startedAt = 0;
};

/// Swings its object's scale, alpha and place, and turns it.
class Pulse final : public Widget {
public:
    static void Describe(Type<Pulse>& type);
    void Restyle(Look& look) const override;

    float period = 1.2f;
    float scale = 0;
    float fade = 0;
    Vec2 move{0};

    /// Degrees per second.
    float spin = 0;
};

/// Shows its object for a moment on each Play, fading out.
class Flash final : public Widget {
public:
    static void Describe(Type<Flash>& type);
    void Restyle(Look& look) const override;
    void Play();

    float time = 0.4f;

    /// What the scale has grown by at the end.
    float grow = 0;

private:
    double endsAt = 0;
};

}  // namespace ossmark
