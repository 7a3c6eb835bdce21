#include "content/VehicleClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ClipNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynth.h"

namespace br {
namespace {

// Turns of a tone of `hertz` at `seconds`, wrapped to [0, 1).
float Turns(double hertz, double seconds) {
    const double turns = hertz * seconds;
    return static_cast<float>(turns - std::floor(turns));
}

// A small repeatable noise source, so every build sounds the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Noise through a one-pole low-pass, run round a loop twice so its end flows into its start.
std::vector<float> LoopedLowNoise(std::size_t frames, float smoothing, std::uint32_t seed) {
    std::vector<float> raw(frames);
    Noise noise(seed);
    for (float& s : raw) s = noise.Next();
    std::vector<float> out(frames);
    float low = 0.0f;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < frames; ++i) {
            low += smoothing * (raw[i] - low);
            if (pass == 1) out[i] = low;
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<const AudioClip> VehicleClips::BusEngine(int sampleRate) {
    constexpr double Firing = 24.0;  // firings a second at idle
    ClipSynth synth(sampleRate, 1.0f, true);
    std::vector<float>& out = synth.samples();
    const std::size_t n = out.size();
    const std::vector<float> rumble = LoopedLowNoise(n, 0.015f, 777u);
    // Each firing: a knock of high noise that dies within a few milliseconds. The same burst
    // every time keeps the firing rate the clip's one clear pitch.
    const std::size_t period = static_cast<std::size_t>(std::ceil(sampleRate / Firing));
    std::vector<float> knock(period);
    Noise noise(4242u);
    float previous = 0.0f;
    for (std::size_t k = 0; k < period; ++k) {
        const float n0 = noise.Next();
        const float high = n0 - previous;
        previous = n0;
        const float time = static_cast<float>(k) / static_cast<float>(sampleRate);
        knock[k] = high * (1.0f - std::exp(-time * 3000.0f)) * std::exp(-time * 400.0f);
    }
    const float harmonics[6] = {1.0f, 0.85f, 0.5f, 0.45f, 0.25f, 0.2f};
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        float s = 0.0f;
        for (int h = 0; h < 6; ++h) {
            s += harmonics[h] * ClipSynth::Sine(Turns(Firing * (h + 1), t + 0.003 * h));
        }
        // The thump of each stroke: a fast rise and fall on every firing.
        const float stroke = Turns(Firing, t);
        const float thump = (1.0f - std::exp(-stroke * 80.0f)) * std::exp(-stroke * 9.0f);
        const auto sinceFiring = static_cast<std::size_t>(stroke * sampleRate / Firing);
        const float whistle = 0.04f * ClipSynth::Sine(Turns(1320.0, t));
        out[i] = s * (0.65f + 0.35f * thump) + 0.9f * knock[std::min(sinceFiring, period - 1)] +
                 2.0f * rumble[i] + whistle;
    }
    synth.Normalize(0.75f);
    return synth.Finish(std::string(ClipNames::BusEngine));
}

std::shared_ptr<const AudioClip> VehicleClips::Crash(int sampleRate) {
    constexpr float Seconds = 1.1f;
    ClipSynth synth(sampleRate, Seconds, false);
    std::vector<float>& out = synth.samples();
    Noise noise(99u);
    float low = 0.0f;
    // Clanging body panels: partials with no common root, so they ring like metal.
    const float clang[5] = {187.0f, 311.0f, 529.0f, 811.0f, 1247.0f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        // The crunch: loud noise whose brightness falls away quickly.
        const float cutoff = 0.05f + 0.6f * std::exp(-t * 18.0f);
        low += cutoff * (noise.Next() - low);
        const float crunch = low * std::exp(-t * 7.0f) * 2.2f;
        float ring = 0.0f;
        for (int p = 0; p < 5; ++p) {
            ring += ClipSynth::Sine(Turns(clang[p], t)) * std::exp(-t * (4.0f + 2.5f * p)) /
                    static_cast<float>(p + 1);
        }
        const float thud = ClipSynth::Sine(Turns(55.0, t)) * std::exp(-t * 12.0f);
        out[i] = crunch + 0.5f * ring + 0.8f * thud;
    }
    // Glass and small parts falling: short bright pings after the hit.
    const float pings[] = {0.08f, 0.15f, 0.21f, 0.3f, 0.42f, 0.55f};
    for (std::size_t p = 0; p < std::size(pings); ++p) {
        synth.Bell(pings[p], 0.18f, 2600.0f + 410.0f * static_cast<float>(p), 0.12f);
    }
    synth.Normalize(0.9f);
    return synth.Finish(std::string(ClipNames::Crash));
}

std::shared_ptr<const AudioClip> VehicleClips::Horn(int sampleRate) {
    ClipSynth synth(sampleRate, 1.0f, true);
    std::vector<float>& out = synth.samples();
    // Two reed tones a major third apart, rich in harmonics like a brass trumpet.
    const double tones[2] = {311.0, 392.0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        float s = 0.0f;
        for (double tone : tones) {
            for (int h = 1; h <= 7; ++h) {
                s += ClipSynth::Sine(Turns(tone * h, t)) / static_cast<float>(h);
            }
        }
        out[i] = std::tanh(1.6f * s);
    }
    synth.Normalize(0.7f);
    return synth.Finish(std::string(ClipNames::Horn));
}

std::shared_ptr<const AudioClip> VehicleClips::TyreSkid(int sampleRate) {
    ClipSynth synth(sampleRate, 1.0f, true);
    std::vector<float>& out = synth.samples();
    const std::size_t n = out.size();
    const std::vector<float> hiss = LoopedLowNoise(n, 0.45f, 2024u);
    const std::vector<float> body = LoopedLowNoise(n, 0.2f, 2025u);
    // The squeal wobbles three times a second around whole-hertz centres, so its phase comes
    // back to where it started when the loop ends.
    double phaseA = 0.0;
    double phaseB = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double wobble = std::sin(2.0 * 3.14159265358979 * 3.0 * t);
        phaseA += (1750.0 + 120.0 * wobble) / sampleRate;
        phaseB += (2630.0 + 160.0 * wobble) / sampleRate;
        phaseA -= std::floor(phaseA);
        phaseB -= std::floor(phaseB);
        const float squeal = ClipSynth::Sine(static_cast<float>(phaseA)) +
                             0.45f * ClipSynth::Sine(static_cast<float>(phaseB));
        const float grain = hiss[i] - body[i];  // the band between the two low-passes
        out[i] = 0.5f * squeal * (0.7f + 0.3f * static_cast<float>(wobble)) + 3.0f * grain;
    }
    synth.Normalize(0.6f);
    return synth.Finish(std::string(ClipNames::TyreSkid));
}

}  // namespace br
