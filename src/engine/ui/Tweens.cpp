/*
 * Computes fades, shifts, scales and turns from the real-time clock whenever a look is restyled.
 * Nothing is advanced from frame to frame: Appear and Flash store a single time, set by Restart
 * and Play, and Pulse follows the clock alone.
 */
#include "engine/ui/Tweens.h"

#include "engine/content/Type.h"

namespace ossmark {
namespace {

/// From 0 to 1, overshooting a little near the end.
float EaseOutBack(float t) {
    // At t = 0, `left` is -1 and the result is 1 + (-2.4 + 1.4) = 0. It peaks at about 1.07 near t
    // = 0.61 and settles at 1.
    const float left = t - 1;
    return 1 + left * left * (2.4f * left + 1.4f);
}

void Displace(Frame& frame, Vec2 offset, float scale, float degrees = 0) {
    // The offset uses the axes as they are before the scale and turn, so neither changes how far
    // the object moves.
    frame.origin += frame.axes * offset;
    frame.Transform(Vec2(scale), degrees, frame.box.Center());
}

}  // namespace

void Appear::Describe(Type<Appear>& type) {
    type.Field("from", &Appear::from)
        .Field("scale", &Appear::scale)
        .Field("delay", &Appear::delay)
        .Field("time", &Appear::time)
        .Operation("Restart", &Appear::Restart);
}

void Appear::Restart() {
    startedAt = GetTime().realNow;
}

void Appear::Restyle(Look& look) const {
    // During the delay this is clamped to 0, which makes the alpha 0 and keeps the object
    // invisible until its turn.
    const float t = Clamp01((static_cast<float>(GetTime().realNow - startedAt) - delay) / time);
    if (t >= 1) return;
    const float left = 1 - EaseOutBack(t);
    // Full alpha is reached at t = 0.4, well before the movement ends.
    look.tint.a *= Clamp01(t * 2.5f);
    Displace(look.frame, from * left, 1 + (scale - 1) * left);
}

void Pulse::Describe(Type<Pulse>& type) {
    type.Field("period", &Pulse::period)
        .Field("scale", &Pulse::scale)
        .Field("fade", &Pulse::fade)
        .Field("move", &Pulse::move)
        .Field("spin", &Pulse::spin);
}

void Pulse::Restyle(Look& look) const {
    const double now = GetTime().realNow;
    const auto swing = static_cast<float>(std::sin(now / period * 2 * pi));
    // Alpha runs between 1 when swing is -1 and 1 - fade when it is 1.
    look.tint.a *= 1 - fade * (0.5f + swing / 2);
    Displace(look.frame, move * swing, 1 + scale * swing, static_cast<float>(std::fmod(now * spin, 360)));
}

void Flash::Describe(Type<Flash>& type) {
    type.Field("time", &Flash::time).Field("grow", &Flash::grow).Operation("Play", &Flash::Play);
}

void Flash::Play() {
    endsAt = GetTime().realNow + time;
}

void Flash::Restyle(Look& look) const {
    // `endsAt` starts at 0, so the object is invisible until the first Play.
    const float left = Clamp01(static_cast<float>(endsAt - GetTime().realNow) / time);
    look.tint.a *= left;
    Displace(look.frame, Vec2(0), 1 + grow * (1 - left));
}

}  // namespace ossmark
