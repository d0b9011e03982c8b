#pragma once

#include "engine/host/HostEvent.h"

namespace ossmark {

/// A part of the engine that the World drives. In each phase the systems run in the order in which they were added.
/// They outlive every object, so a component can sign up with one in OnEnable and leave in OnDisable.
class System {
public:
    virtual ~System() = default;

    virtual void OnHostEvent(const HostEvent& /*event*/) {}

    /// After the components' OnPhysicsStep.
    virtual void OnPhysicsStep(float /*seconds*/) {}

    /// After the components' OnFrame and the routines: agents and animators.
    virtual void OnAnimate(float /*seconds*/) {}

    /// After the components' OnLateFrame: particles, layout, visibility, sound.
    virtual void OnLateFrame(float /*seconds*/) {}

    /// Only in frames that are drawn, with the host's GL context current and its screen as framebuffer 0.
    virtual void OnDraw() {}
};

}  // namespace ossmark
