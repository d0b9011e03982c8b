/*
 * Renders one note as float samples, scaled to a peak of 1. For each sample, Tone takes a value
 * from its oscillators or noise, shapes it with drive and filters, and multiplies it by a level.
 * Pitch, filter cutoffs and the slope of the level are refreshed by Control at the start of each
 * control period and hold in between. RenderTone does the scaling last, when the whole note is
 * known.
 */
#include "engine/audio/Tone.h"

#include "engine/math/Random.h"

namespace ossmark {
namespace {

/// Sweeps and envelopes are worked out once in this many samples.
constexpr size_t controlPeriod = 16;

float Cycle(float phase) {
    return std::sin(2 * pi * phase);
}

/// Rounds off the jump at phase 0, whose corners would fold back below the sample rate as a whistle.
float SmoothStep(float phase, float increment) {
    // Only phases within one increment of the jump are changed. A saw would leap from 1 to -1
    // there; the correction tends to 1 just before and is -1 at phase 0, so both ends meet at 0.
    const float after = 1 - phase / increment;
    const float before = 1 - (1 - phase) / increment;
    return after > 0 ? -after * after : before > 0 ? before * before : 0;
}

float Saw(float phase, float increment) {
    return 2 * phase - 1 - SmoothStep(phase, increment);
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held at
        // 0.45 of it, 19845 Hz.
        g = std::tan(pi * std::min(cutoff / sampleRate, 0.45f));
        damping = 1 / resonance;
        scale = 1 / (1 + g * (g + damping));
    }

    float Low(float input) {
        band = scale * (first + g * (input - second));
        const float low = second + g * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return low;
    }

    float High(float input) {
        // Low advances the filter's memory and sets `band`, which the next line needs. One filter
        // should therefore serve either Low or High, once per sample.
        const float low = Low(input);
        return input - damping * band - low;
    }

private:
    float g = 0, damping = 1, scale = 1;
    float first = 0, second = 0, band = 0;
};

class Tone {
public:
    Tone(const SoundLayer& layer, float notePitch, float length, uint64_t seed)
        : layer(layer), notePitch(notePitch), length(length), noise(seed) {
        oscillators.push_back({});
        if (layer.detune > 0) {
            // Detune is in semitones: 0.12 gives a ratio of 2^0.01, about 1.007. The different
            // starting phases keep the three oscillators from beginning in step.
            oscillators.push_back({std::exp2(layer.detune / 12), 0.31f});
            oscillators.push_back({std::exp2(-layer.detune / 12), 0.73f});
        }
    }

    Samples Render() {
        Samples samples(static_cast<size_t>((length + layer.release) * sampleRate));
        for (size_t i = 0; i < samples.size(); ++i) {
            // Sample 0 also comes here, so increment and filters are set before their first use.
            if (i % controlPeriod == 0) Control(static_cast<float>(i) / sampleRate);
            samples[i] = Shape(Oscillate()) * level;
            level += levelStep;
        }
        return samples;
    }

private:
    struct Oscillator {
        float ratio = 1;
        float phase = 0;
    };

    [[nodiscard]] float Envelope(float time) const {
        const float rise = Clamp01(time / layer.attack);
        // Falls from 1 towards 0 once the attack is over, which takes the level from full to
        // `sustain`. Without a decay it stays at 1, and `sustain` has no effect.
        const float fall = layer.decay > 0 ? std::exp(-std::max(time - layer.attack, 0.0f) / layer.decay) : 1;
        const float release = 1 - Clamp01((time - length) / layer.release);
        // The quarter cycle makes the tremolo start at full level and dip to 1 - depth.
        const float tremolo = 1 - layer.tremolo.depth * (0.5f - 0.5f * Cycle(layer.tremolo.rate * time + 0.25f));
        return rise * Lerp(layer.sustain, 1.0f, fall) * release * tremolo;
    }

    void Control(float time) {
        // The depth is in semitones, so 12 would swing an octave up and down.
        const float vibrato = std::exp2(layer.vibrato.depth * Cycle(layer.vibrato.rate * time) / 12);
        increment = std::min(notePitch * layer.pitch.At(time, length) * vibrato / sampleRate, 0.45f);
        // Aims at the envelope's value one period ahead, starting from the level actually reached,
        // so the level moves in straight lines without steps that would click.
        levelStep = (Envelope(time + static_cast<float>(controlPeriod) / sampleRate) - level) / controlPeriod;
        if (layer.lowpass.from > 0) lowpass.Tune(layer.lowpass.At(time, length), layer.resonance);
        if (layer.highpass.from > 0) highpass.Tune(layer.highpass.At(time, length), layer.resonance);
    }

    float Oscillate() {
        if (layer.wave == Wave::Noise) return noise.Range(-1.0f, 1.0f);
        float bend = 0;
        if (layer.fm.depth > 0) {
            // Scaled by the level, so the modulation fades along with the note. The division turns
            // radians into cycles, the unit of the phases.
            bend = layer.fm.depth * level * Cycle(fmPhase) / (2 * pi);
            fmPhase = glm::fract(fmPhase + increment * layer.fm.rate);
        }
        float sum = 0;
        for (Oscillator& oscillator : oscillators) {
            sum += WaveAt(glm::fract(oscillator.phase + bend));
            oscillator.phase = glm::fract(oscillator.phase + increment * oscillator.ratio);
        }
        return oscillators.size() > 1 ? sum * 0.55f : sum;
    }

    [[nodiscard]] float WaveAt(float phase) const {
        switch (layer.wave) {
            case Wave::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
            case Wave::Saw: return Saw(phase, increment);
            // Two saws half a cycle apart cancel to a flat line: at phase 0.25 this is 0.5 + 0.5 =
            // 1, at 0.75 it is -1. Both edges get the saw's smoothing.
            case Wave::Square: return Saw(glm::fract(phase + 0.5f), increment) - Saw(phase, increment);
            default: return Cycle(phase);
        }
    }

    float Shape(float sample) {
        // Drive comes before the filters, so that they can also tame the overtones it adds.
        if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive));
        if (layer.lowpass.from > 0) sample = lowpass.Low(sample);
        return layer.highpass.from > 0 ? highpass.High(sample) : sample;
    }

    const SoundLayer& layer;
    const float notePitch;
    const float length;
    Random noise;
    std::vector<Oscillator> oscillators;
    Filter lowpass, highpass;
    float increment = 0;  ///< Cycles per sample.
    float fmPhase = 0;
    float level = 0, levelStep = 0;
};

}  // namespace

Samples RenderTone(const SoundLayer& layer, float notePitch, float length, uint64_t seed) {
    Samples samples = Tone(layer, notePitch, length, seed).Render();
    // Filters take much or little away. With every tone at one peak, a layer's gain says how loud it is.
    float peak = 1e-6f;
    // The peak starts slightly above zero, so a silent tone stays silent instead of dividing by
    // zero.
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample /= peak;
    return samples;
}

}  // namespace ossmark
