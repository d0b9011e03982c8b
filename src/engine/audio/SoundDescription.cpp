/*
 * Reads one sound event from its node, checking ranges and reporting errors at the node at fault.
 * Parse settles whether the entry is a switch or a sound; for a sound, ReadLayers works out the
 * step and loop lengths first, because ReadLayer needs them to fit scores and drones. A key that
 * is absent leaves the field's default in place. Sweep::At is the part used after loading, to
 * evaluate a moving frequency.
 */
#include "engine/audio/SoundDescription.h"

#include <fmt/format.h>

#include "engine/content/Node.h"

namespace ossmark {
namespace {

constexpr float maxSeconds = 180;
constexpr int stepsPerBeat = 4;
constexpr int stepsPerBar = 16;

float Within(const Node& node, float least, float most) {
    const float value = node.Float();
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= least && value <= most)) node.Fail(fmt::format("expected a number from {} to {}", least, most));
    return value;
}

void Read(const Node& map, std::string_view key, float& value, float least = 0, float most = maxSeconds) {
    if (const Node* node = map.Find(key)) value = Within(*node, least, most);
}

void Read(const Node& map, std::string_view key, Modulation& value) {
    if (const Node* node = map.Find(key)) value = {node->AsVec2().x, node->AsVec2().y};
}

void Read(const Node& map, std::string_view key, Sweep& value) {
    const Node* node = map.Find(key);
    if (!node) return;
    // A lone number is treated as a list of one, so both forms share the code below.
    const std::span<const Node> items = node->IsList() ? node->Items() : std::span(node, 1);
    if (items.empty() || items.size() > 3) node->Fail("expected a frequency, [from, to] or [from, to, seconds]");
    // Neither end may be 0, because At divides by `to` and moves by ratio. A filter is therefore
    // left off by omitting its key.
    value.from = Within(items[0], 0.01f, 20000);
    value.to = items.size() > 1 ? Within(items[1], 0.01f, 20000) : value.from;
    value.timeConstant = items.size() > 2 ? Within(items[2], 0, maxSeconds) : 0;
}

template <NamedEnum E>
void Read(const Node& map, std::string_view key, E& value) {
    const Node* node = map.Find(key);
    if (!node) return;
    const std::optional<E> member = ParseEnum<E>(node->Text());
    if (!member) node->Fail(fmt::format("expected one of {}", fmt::join(EnumTableOf(value).names, ", ")));
    value = *member;
}

void ReadTimbre(const Node& node, SoundLayer& layer) {
    Read(node, "wave", layer.wave);
    Read(node, "pitch", layer.pitch);
    Read(node, "detune", layer.detune);
    Read(node, "fm", layer.fm);
    Read(node, "vibrato", layer.vibrato);
    Read(node, "tremolo", layer.tremolo);
    Read(node, "drive", layer.drive);
    Read(node, "lowpass", layer.lowpass);
    Read(node, "highpass", layer.highpass);
    Read(node, "resonance", layer.resonance, 0.3f, 20);
    Read(node, "attack", layer.attack, 0.0001f);
    Read(node, "decay", layer.decay);
    Read(node, "sustain", layer.sustain, 0, 1);
    Read(node, "length", layer.length);
    Read(node, "release", layer.release, 0.0001f);
    Read(node, "gain", layer.gain, 0.001f);
    Read(node, "pan", layer.pan, -1, 1);
    Read(node, "echo", layer.echo);
}

SoundLayer ReadLayer(const Node& node, const Node& sound, float step, float loop) {
    node.AllowKeys({"wave",    "pitch",    "detune",    "fm",     "vibrato", "tremolo", "drive",
                    "lowpass", "highpass", "resonance", "attack", "decay",   "sustain", "length",
                    "release", "gain",     "pan",       "echo",   "at",      "notes"});
    SoundLayer layer{.step = step};
    ReadTimbre(node, layer);
    Read(node, "at", layer.at);
    if (const Node* notes = node.Find("notes")) {
        if (step == 0) notes->Fail("notes need the sound's tempo");
        layer.score = Score::Parse(*notes, sound.Find("phrases"));
        // Rounding absorbs float error in the division. A loop of 32 steps takes a score of 8,
        // four times over, but not one of 12, which leaves 8. Without a loop the remainder is 0
        // and any score passes.
        if (RoundToInt(loop / step) % layer.score.steps != 0) {
            notes->Fail(fmt::format("{} steps do not fill the loop evenly", layer.score.steps));
        }
    } else if (loop > 0) {
        // A drone: its release, wrapped round, fills in its attack.
        layer.step = loop;
        // Set after ReadTimbre, so a drone's own attack and release are overridden.
        layer.release = layer.attack = 0.05f;
    } else if (layer.length == 0) {
        if (layer.decay == 0) node.Fail("a layer needs a length, a decay or notes");
        // After six time constants about 0.25% of the decay remains, so the cut is hardly heard. A
        // decay of 0.2 s with the default attack gives 1.202 s.
        layer.length = layer.attack + 6 * layer.decay;
    }
    return layer;
}

void ReadLayers(const Node& entry, SoundDescription& sound) {
    float tempo = 0;
    Read(entry, "tempo", tempo, 20, 1000);
    // At a tempo of 120 a step is 60 / 120 / 4 = 0.125 s, and two bars make a loop of 2 * 16 *
    // 0.125 = 4 s. Without a tempo it is 0, which ReadLayer takes as having no grid for notes.
    const float step = tempo > 0 ? 60 / tempo / stepsPerBeat : 0;
    Read(entry, "loop", sound.loop);
    if (const Node* bars = entry.Find("bars")) sound.loop = Within(*bars, 1, 64) * stepsPerBar * step;
    for (const Node& layer : entry["layers"].Items()) sound.layers.push_back(ReadLayer(layer, entry, step, sound.loop));
    if (sound.layers.empty()) entry.Fail("a sound needs a layer");
}

}  // namespace

float Sweep::At(float time, float length) const {
    // Also catches a filter that is off, where both ends are 0 and the ratio below would be 0 / 0.
    if (from == to) return from;
    // The share of the way still to go, from 1 at the start. Moving by ratio makes equal times
    // cover equal musical intervals: from 800 to 200 Hz, a share of 0.5 gives 200 * 4^0.5 = 400
    // Hz. With a time constant the sweep ignores the length and only approaches `to`.
    const float left = timeConstant > 0 ? std::exp(-time / timeConstant) : 1 - Clamp01(time / length);
    return to * std::pow(from / to, left);
}

SoundDescription SoundDescription::Parse(const Node& entry) {
    SoundDescription sound{.name = entry.Key()};
    Read(entry, "bus", sound.bus);
    if (const Node* turn = entry.Find("turn")) {
        // A switch accepts no sound settings and returns without layers, which is how ClipCache
        // knows to skip it.
        entry.AllowKeys({"bus", "turn"});
        sound.turnsBus = turn->Bool();
        return sound;
    }
    entry.AllowKeys({"bus", "volume", "reverb", "loop", "tempo", "bars", "flat", "pitchSpread", "voices", "interval",
                     "phrases", "layers"});
    Read(entry, "volume", sound.volume, 0, 1);
    Read(entry, "reverb", sound.reverb, 0, 1);
    Read(entry, "pitchSpread", sound.pitchSpread, 0, 12);
    Read(entry, "interval", sound.interval);
    if (const Node* voices = entry.Find("voices")) sound.voices = RoundToInt(Within(*voices, 1, 16));
    const Node* flat = entry.Find("flat");
    // Depends on the bus read above: music is flat unless the entry says otherwise.
    sound.flat = flat ? flat->Bool() : sound.bus == SoundBus::Music;
    ReadLayers(entry, sound);
    return sound;
}

}  // namespace ossmark
