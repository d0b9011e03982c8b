/*
 * Reads a clip from its node and samples it for one bone at a time. Bones and events become
 * indices into lists that the caller owns and may share among clips. Reading brings the three ways
 * to write a channel (a single value, a map of times, a plain list) to one sorted list of keys, so
 * sampling needs to know only that form.
 */
#include "engine/animation/AnimationClip.h"

#include <array>

#include "engine/content/Node.h"

namespace ossmark {
namespace {

// A track stores its channel as an index into this list, and Sample unpacks its values in the same
// order, so both have to change together.
constexpr std::array<std::string_view, 7> channels{"x", "y", "z", "pitch", "yaw", "roll", "scale"};

}  // namespace

size_t Intern(std::vector<std::string>& names, const std::string& name) {
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) names.push_back(name);
    return index;
}

AnimationClip::AnimationClip(const Node& node, std::vector<std::string>& boneNames,
                             std::vector<std::string>& eventNames)
    : length(node["length"].Float()), loop(node.Find("loop") && node["loop"].Bool()) {
    if (length <= 0) node["length"].Fail("the length must be above 0");
    if (const Node* pose = node.Find("pose")) {
        for (const Node& entry : pose->Entries()) {
            const size_t bone = Intern(boneNames, entry.Key());
            // The shared list only grows, so this never cuts tracks off. Clips read later may add
            // bones, which leaves this clip's list shorter; Sample covers that.
            tracks.resize(boneNames.size());
            for (const Node& track : entry.Entries()) tracks[bone].push_back(ReadTrack(track));
        }
    }
    if (const Node* events = node.Find("events")) {
        for (const Node& entry : events->Entries()) {
            cues.push_back({ReadTime(entry, cues.empty() ? 0 : cues.back().time), Intern(eventNames, entry.Text())});
        }
    }
}

float AnimationClip::ReadTime(const Node& entry, float earliest) const {
    const float time = entry.KeyNode().Float();
    // Equal times pass, so two cues or keys may share a moment.
    if (time < earliest || time > length) entry.Fail("the times must rise, from 0 to the length");
    return time;
}

AnimationClip::Track AnimationClip::ReadTrack(const Node& node) const {
    Track track{static_cast<size_t>(std::ranges::find(channels, node.Key()) - channels.begin()), {}};
    if (track.channel == channels.size()) node.Fail("a channel is one of x, y, z, pitch, yaw, roll and scale");
    auto& keys = track.keys;
    if (node.IsScalar()) {
        keys.push_back({0, node.Float()});
    } else if (node.IsMap()) {
        for (const Node& key : node.Entries())
            keys.push_back({ReadTime(key, keys.empty() ? 0 : keys.back().time), key.Float()});
    } else {
        // A loop leaves room for the closing key added below. With a length of 2, four items in a
        // loop fall at 0, 0.5, 1 and 1.5; without a loop, five items are needed for the same
        // spacing and the last falls at 2. The lower bound of 1 avoids a division by 0 for a
        // single item.
        const float steps = std::max(1.0f, static_cast<float>(node.Items().size()) - (loop ? 0 : 1));
        for (const Node& key : node.Items()) keys.push_back({length * keys.size() / steps, key.Float()});
    }
    if (keys.empty()) node.Fail("a channel needs a key");
    // Ends the loop on its first value, so that the wrap shows no jump.
    if (loop) keys.push_back({length, keys.front().value});
    return track;
}

float AnimationClip::Track::Evaluate(float time) const {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time >= keys[i].time) continue;
        const float share = InverseLerp(keys[i - 1].time, keys[i].time, time);
        // Eases in and out: a quarter of the way gives 0.25 * 0.25 * 2.5, about 0.16, while half
        // stays half. After the last key its value holds.
        return Lerp(keys[i - 1].value, keys[i].value, share * share * (3 - 2 * share));
    }
    return keys.back().value;
}

Pose AnimationClip::Sample(size_t bone, const Pose& rest, float time) const {
    if (bone >= tracks.size() || tracks[bone].empty()) return rest;
    // A channel without a track keeps a value that changes nothing: 0 for the offsets and angles,
    // 1 for the factor on the scale.
    std::array<float, channels.size()> values{0, 0, 0, 0, 0, 0, 1};
    for (const Track& track : tracks[bone]) values[track.channel] = track.Evaluate(time);
    const auto [x, y, z, pitch, yaw, roll, scale] = values;
    return {rest.position + Vec3(x, y, z), rest.rotation * Euler(pitch, yaw, roll), rest.scale * scale};
}

}  // namespace ossmark
