#pragma once

#include <map>
#include <optional>

#include "engine/content/Asset.h"
#include "engine/content/BoundEvent.h"
#include "engine/scene/SceneObject.h"

namespace ossmark {

class MeshRenderer;
struct AnimatorController;

/// Plays a controller on the objects below it. Each time it is enabled it blends from the bones' poses into its first
/// state, and keeps its parameters. Out of the camera's view it goes on with its states and events and moves nothing.
class Animator final : public Component {
public:
    /// After the components that set its parameters.
    static constexpr int executionOrder = 100;

    static void Describe(Type<Animator>& type);

    /// A name that the controller does not declare is a ContentError.
    void SetFloat(std::string_view name, float value);

    /// Holds until the animator's next step, whether or not a transition takes it.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }

    /// As a new one: its parameters at their first values, its bones at rest.
    void Rewind();

    /// Plays the present state from its start.
    void Replay() {
        time = 0;
        nextCue = 0;
    }

    [[nodiscard]] const std::string& StateName() const;

    /// Seconds.
    [[nodiscard]] float ClipLength(std::string_view stateName) const;

    /// A factor on the speed of every clip.
    float speed = 1;

private:
    struct Bone {
        Ref<SceneObject> object;
        Pose rest;
        Pose blendedFrom;
    };

    void OnCreate() override { Bind(); }
    void OnEnable() override { entering = true; }
    void OnFrame(float seconds) override;

    void Bind();
    [[noreturn]] void Fail(std::string_view kind, std::string_view name) const;
    [[nodiscard]] std::optional<size_t> PickTransition() const;
    void Enter(size_t next);
    void Advance(float seconds);
    void ApplyPose();

    Asset<AnimatorController> controller;

    /// First values of parameters, in place of the controller's.
    std::map<std::string, float> initialValues;

    /// What each of the clips' events calls.
    std::map<std::string, BoundEvent<>> events;

    std::vector<Bone> bones;
    std::vector<float> values;
    std::vector<const BoundEvent<>*> boundEvents;
    Ref<MeshRenderer> watched;
    size_t state = 0;
    size_t nextCue = 0;
    float time = 0;
    float secondsInState = 0;
    bool entering = true;
    bool bound = false;
};

}  // namespace ossmark
