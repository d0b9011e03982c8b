/*
 * Renders a sound description to 16-bit samples. Mixdown places the tones of each layer into one
 * or two float channels, which grow as needed. Only then come the reverb, the folding of a loop's
 * tail and the scaling to full range, in that order, because each works on the finished result of
 * the step before.
 */
#include "engine/audio/Synthesizer.h"

#include <map>

#include "engine/math/Math.h"

namespace ossmark {
namespace {

constexpr int echoRepeats = 3;
constexpr float reverbTail = 1.3f;  // Seconds.
constexpr float inaudible = 0.001f;

size_t ToSamples(float seconds) {
    // Multiplied as double, since a float can't hold every whole sample number beyond 2^24, about
    // 380 seconds.
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

// A ring buffer in which `at` marks both the oldest sample and the next slot to overwrite. Reading
// must therefore come before Push, and a sample returns after exactly `line.size()` calls. The
// length must not be zero.
class Delay {
public:
    explicit Delay(size_t length) : line(length) {}

    /// Repeats that grow duller, as walls give them back.
    float Comb(float input) {
        const float output = line[at];
        dulled += (output - dulled) * 0.6f;
        // The feedback stays below 1, so repeats die out: the longest comb without spread, 1667
        // samples, returns about 34 times in the 1.3 second tail, and 0.82^34 is about 0.001.
        Push(input + dulled * 0.82f);
        return output;
    }

    /// Smears without colouring.
    float AllPass(float input) {
        const float delayed = line[at];
        const float fed = input + delayed * 0.5f;
        Push(fed);
        return delayed - fed * 0.5f;
    }

private:
    void Push(float sample) {
        line[at] = sample + 1e-18f;  // Keeps a dying tail clear of denormal numbers, which are slow.
        if (++at == line.size()) at = 0;
    }

    Samples line;
    size_t at = 0;
    float dulled = 0;
};

/// Channels with another `spread` get another room, which makes it wide.
void AddReverb(Samples& samples, float amount, size_t spread) {
    std::array combs{Delay(1187 + spread), Delay(1327 + spread), Delay(1493 + spread), Delay(1667 + spread)};
    std::array allPasses{Delay(557 + spread), Delay(347 + spread), Delay(113 + spread)};
    // Lengthened before the loop, so that the room goes on ringing over silence after the last dry
    // sample.
    samples.resize(samples.size() + ToSamples(reverbTail));
    float bass = 0;
    for (float& sample : samples) {
        bass += (sample - bass) * 0.04f + 1e-18f;  // Kept out of the room, where it would turn to mud.
        float wet = 0;
        for (Delay& comb : combs) wet += comb.Comb(sample - bass);
        for (Delay& allPass : allPasses) wet = allPass.AllPass(wet);
        sample += wet * amount * 0.3f;
    }
}

class Mixdown {
public:
    explicit Mixdown(const SoundDescription& sound) : sound(sound), channels(sound.bus == SoundBus::Music ? 2 : 1) {}

    Clip Render() {
        for (size_t i = 0; i < sound.layers.size(); ++i) Play(sound.layers[i], i);
        for (size_t i = 0; i < channels.size(); ++i) {
            if (sound.reverb > 0) AddReverb(channels[i], sound.reverb, i * 29);
            // After the reverb, so that the room's tail also runs on into the start of the loop.
            if (sound.loop > 0) WrapRound(channels[i]);
        }
        return Interleave();
    }

private:
    void Play(const SoundLayer& layer, uint64_t seed) {
        std::map<std::pair<float, int>, Samples> tones;
        // The score repeats to fill the loop: with a loop of 8 seconds, 16 steps and 0.125 seconds
        // a step, one round takes 2 seconds and there are 4.
        const int rounds = sound.loop > 0 ? RoundToInt(sound.loop / (layer.step * layer.score.steps)) : 1;
        for (const Note& note : layer.score.notes) {
            // Within a layer, pitch and steps settle how a tone sounds, so repeated notes share
            // one rendering. Velocity is left to the placing.
            Samples& tone = tones[{note.pitch, note.steps}];
            const float length = layer.length > 0 ? layer.length : note.steps * layer.step;
            if (tone.empty()) tone = RenderTone(layer, note.pitch, length, seed);
            for (int round = 0; round < rounds; ++round) {
                const float time = layer.at + (round * layer.score.steps + note.step) * layer.step;
                PlaceWithEchoes(tone, layer, time, layer.gain * note.velocity);
            }
        }
    }

    void PlaceWithEchoes(const Samples& tone, const SoundLayer& layer, float time, float gain) {
        Place(tone, time, gain, layer.pan);
        // With a depth of 0.5 the repeats have 0.5, 0.25 and 0.125 of the gain, going left, right,
        // left.
        for (int repeat = 1; layer.echo.rate > 0 && repeat <= echoRepeats; ++repeat) {
            gain *= layer.echo.depth;
            Place(tone, time + repeat * layer.echo.rate, gain, repeat % 2 ? -0.7f : 0.7f);
        }
    }

    void Place(const Samples& tone, float time, float gain, float pan) {
        const size_t start = ToSamples(time);
        for (size_t side = 0; side < channels.size(); ++side) {
            Samples& channel = channels[side];
            // Keeps the summed power of both sides equal wherever the tone is placed: pan 0 gives
            // each side the full gain, pan -1 gives the left 1.41 times and the right nothing. Pan
            // must stay within -1 to 1.
            const float share = channels.size() == 1 ? gain : gain * std::sqrt(side == 0 ? 1 - pan : 1 + pan);
            channel.resize(std::max(channel.size(), start + tone.size()));
            for (size_t i = 0; i < tone.size(); ++i) channel[start + i] += tone[i] * share;
        }
    }

    void WrapRound(Samples& channel) const {
        const size_t length = ToSamples(sound.loop);
        // For a 2 second loop, 88200 samples, sample 90000 is added to sample 1800. A tail longer
        // than the loop wraps several times.
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }

    [[nodiscard]] Clip Interleave() const {
        // Starting above zero avoids dividing by zero for silence, and keeps a barely audible mix
        // from being blown up to full scale.
        float peak = inaudible;
        for (const Samples& channel : channels) {
            for (const float sample : channel) peak = std::max(peak, std::abs(sample));
        }
        // A one-shot loses the end that lies below a thousandth of the peak, while a loop must
        // keep its exact length.
        size_t frames = channels[0].size();
        while (sound.loop == 0 && frames > 1 && std::abs(channels[0][frames - 1]) < peak * inaudible) --frames;

        Clip clip{static_cast<int>(channels.size()), std::vector<int16_t>(frames * channels.size())};
        for (size_t side = 0; side < channels.size(); ++side) {
            for (size_t i = 0; i < frames; ++i) {
                // Both sides are divided by the same peak, which preserves the stereo balance.
                clip.samples[i * channels.size() + side] = static_cast<int16_t>(channels[side][i] / peak * INT16_MAX);
            }
        }
        return clip;
    }

    const SoundDescription& sound;
    std::vector<Samples> channels;
};

}  // namespace

Clip Synthesize(const SoundDescription& sound) {
    return Mixdown(sound).Render();
}

}  // namespace ossmark
