/*
 * Steps a controller's state machine and writes the sampled poses to the bones. Bind looks up the
 * bones and events once and fills the parameter values, which callers then change through
 * SetFloat. Each frame enters the first state if that is due, takes at most one transition, clears
 * the triggers, advances the time with its events, and poses the bones if the mesh is visible.
 * Bones, values and events are all kept in the controller's order, so its indices work here
 * unchanged.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include "engine/animation/AnimatorController.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"

namespace ossmark {
namespace {

// Goes depth first: a child's whole subtree is searched before its next sibling. Of several
// objects with the same name the first one met wins, and the parent itself is not considered.
SceneObject* FindBelow(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->name == name) return child.get();
        if (SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

Pose Blended(const Pose& from, const Pose& to, float share) {
    return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share),
            Lerp(from.scale, to.scale, share)};
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("values", &Animator::initialValues)
        .Field("events", &Animator::events)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

// Not left to OnCreate alone, since a component above may be created first and set a parameter.
void Animator::Bind() {
    // Marked as bound before the work is done, since Rewind and SetFloat below call Bind again and
    // have to return at once.
    if (std::exchange(bound, true)) return;
    if (!controller) throw ContentError(GetObject().FullName() + ": the Animator has no controller");
    for (const std::string& name : controller->bones) {
        SceneObject* object = FindBelow(GetObject(), name);
        if (!object) Fail("bone", name);
        // The pose found now is the rest pose to which clips add their offsets, so the bones must
        // not have been moved before.
        bones.push_back({object, object->LocalPose(), object->LocalPose()});
    }
    for (const std::string& name : controller->events) {
        if (!events.contains(name)) Fail("binding for the event", name);
        // Points into the map's own entries. A std::map keeps their addresses when others are
        // added, but an entry must not be erased.
        boundEvents.push_back(&events.at(name));
    }
    watched = GetObject().GetComponentInChildren<MeshRenderer>();
    Rewind();
}

void Animator::Fail(std::string_view kind, std::string_view name) const {
    throw ContentError(fmt::format("{}: the Animator has no {} \"{}\"", GetObject().FullName(), kind, name));
}

void Animator::SetFloat(std::string_view name, float value) {
    Bind();
    const std::optional<size_t> index = controller->FindParameter(name);
    if (!index) Fail("parameter", name);
    values[*index] = value;
}

void Animator::Rewind() {
    Bind();
    values.clear();
    for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
    // Goes through SetFloat, so a name that the controller does not declare throws here too.
    for (const auto& [name, value] : initialValues) SetFloat(name, value);
    for (const Bone& bone : bones) bone.object->SetLocalPose(bone.rest);
    entering = true;
}

const std::string& Animator::StateName() const {
    // Until the next step enters it, the first state is already reported in place of the old one.
    return controller->states[entering ? 0 : state].name;
}

float Animator::ClipLength(std::string_view stateName) const {
    const auto found = std::ranges::find(controller->states, stateName, &AnimatorController::State::name);
    if (found == controller->states.end()) Fail("state", stateName);
    return found->clip.length;
}

void Animator::OnFrame(float seconds) {
    if (std::exchange(entering, false)) Enter(0);
    // Also runs in the step that entered the first state, so a trigger set beforehand takes effect
    // without delay.
    if (const std::optional<size_t> next = PickTransition()) Enter(*next);
    for (size_t i = 0; i < values.size(); ++i) {
        // Cleared before Advance, so a trigger set by a clip's event lasts until the next step's
        // choice.
        if (controller->parameters[i].isTrigger) values[i] = 0;
    }
    Advance(seconds);
    if (!watched || watched->IsVisible()) ApplyPose();
}

std::optional<size_t> Animator::PickTransition() const {
    const AnimatorController::State& current = controller->states[state];
    const auto holds = [&](const AnimatorController::Transition& transition) {
        // Any value but 0 counts as true. Without a parameter the transition waits for the clip's
        // end; Advance wraps a loop's time, so this is meant for clips that play once.
        return transition.parameter ? (values[*transition.parameter] != 0) == transition.wanted
                                    : time >= current.clip.length;
    };
    if (const auto any = std::ranges::find_if(controller->fromAny, holds); any != controller->fromAny.end()) {
        const bool triggered = any->parameter && controller->parameters[*any->parameter].isTrigger;
        // The first match from any state decides, even if it leads nowhere; the state's own
        // transitions are then not tried. A lasting condition that points to the present state is
        // ignored, or it would restart the state at every step. A trigger does restart it.
        return any->to != state || triggered ? std::optional(any->to) : std::nullopt;
    }
    const auto own = std::ranges::find_if(current.next, holds);
    return own == current.next.end() ? std::nullopt : std::optional(own->to);
}

void Animator::Enter(size_t next) {
    state = next;
    nextCue = 0;
    secondsInState = 0;
    // Loops start anywhere, or a pack would run in step.
    const AnimationClip& clip = controller->states[state].clip;
    // A loop with cues starts at 0, since a later start would raise all the cues before it at
    // once.
    time = clip.loop && clip.cues.empty() ? GetRandom().Range(0.0f, clip.length) : 0;
    // Taken from the bones as they stand, so a transition in the middle of a blend goes on without
    // a jump.
    for (Bone& bone : bones) bone.blendedFrom = bone.object->LocalPose();
}

void Animator::Advance(float seconds) {
    const AnimatorController::State& current = controller->states[state];
    const AnimationClip& clip = current.clip;
    // Not scaled by speed, so blends last equally long at any playing speed.
    secondsInState += seconds;
    time += seconds * speed * (current.speedParameter ? values[*current.speedParameter] : 1);
    // Checked before each cue, because an event may switch this object off and the rest must then
    // wait.
    while (nextCue < clip.cues.size() && clip.cues[nextCue].time <= time && IsActiveAndEnabled()) {
        boundEvents[clip.cues[nextCue++].event]->Raise();
    }
    if (clip.loop && time >= clip.length) {
        // Keeps the overshoot: with a length of 2, a time of 2.3 goes on at about 0.3. Cues up to
        // that point are raised in the next step. A step longer than several rounds raises each
        // cue just once for them.
        time = std::fmod(time, clip.length);
        nextCue = 0;
    }
}

void Animator::ApplyPose() {
    const AnimatorController::State& current = controller->states[state];
    // With a blend of 0 this is false from the start, so the division below never meets a 0. With
    // 0.12, the share after 0.03 seconds is 0.25.
    const bool blending = secondsInState < current.blendSeconds;
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const Pose pose = current.clip.Sample(i, bone.rest, time);
        bone.object->SetLocalPose(blending ? Blended(bone.blendedFrom, pose, secondsInState / current.blendSeconds)
                                           : pose);
    }
}

}  // namespace ossmark
