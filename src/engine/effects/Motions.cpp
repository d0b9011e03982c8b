/*
 * Moves objects around the rest pose that OnCreate stores: Hover as a function of game time,
 * Recoil by a remaining share that Kick sets to 1.
 */
#include "engine/effects/Motions.h"

#include "engine/content/Type.h"

namespace ossmark {

void Hover::Describe(Type<Hover>& type) {
    type.Field("height", &Hover::height).Field("period", &Hover::period).Field("spin", &Hover::spin);
}

void Hover::OnCreate() {
    rest = GetObject().LocalPose();
}

void Hover::OnFrame(float /*seconds*/) {
    const auto now = static_cast<float>(GetTime().now);
    GetObject().SetLocalPose({rest.position + worldUp * height * std::sin(2 * pi * now / period),
                              AngleAxis(spin * now, worldUp) * rest.rotation, rest.scale});
}

void Recoil::Describe(Type<Recoil>& type) {
    type.Field("travel", &Recoil::travel).Field("time", &Recoil::time).Operation("Kick", &Recoil::Kick);
}

void Recoil::OnCreate() {
    rest = GetObject().LocalPosition();
}

void Recoil::OnLateFrame(float seconds) {
    // `left` falls evenly and its square eases the return: with a travel of 0.2, half the time
    // leaves 0.05.
    GetObject().SetLocalPosition(rest - worldForward * travel * left * left);
    left = Clamp01(left - seconds / time);
}

}  // namespace ossmark
