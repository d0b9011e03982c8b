#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace ossmark {

class Node;

/// The index of a name in a list, to which it is added if it is new.
size_t Intern(std::vector<std::string>& names, const std::string& name);

/// Keyframed departures of some bones from their resting poses, and the events on the way.
class AnimationClip {
public:
    struct Cue {
        float time;
        size_t event;
    };

    /// Reads "length", "loop", "pose" and "events". Bones and events are known by their indices in the two lists.
    AnimationClip(const Node& node, std::vector<std::string>& boneNames, std::vector<std::string>& eventNames);

    [[nodiscard]] Pose Sample(size_t bone, const Pose& rest, float time) const;

    float length;
    bool loop;
    std::vector<Cue> cues;

private:
    /// Eases from key to key.
    struct Track {
        [[nodiscard]] float Evaluate(float time) const;

        size_t channel;
        std::vector<Curve::Key> keys;
    };

    [[nodiscard]] Track ReadTrack(const Node& node) const;
    [[nodiscard]] float ReadTime(const Node& entry, float earliest) const;

    /// By bone.
    std::vector<std::vector<Track>> tracks;
};

}  // namespace ossmark
