/*
 * Renders simple instruments into one mono float buffer, each note added to what is already there.
 * An instrument turns its times into frame counts, works out per-sample steps and decay factors,
 * and passes Render a function that is called once per frame in order, carrying phase and envelope
 * along. Phases are counted in turns, not radians. Notes sum without a limit, so Normalize belongs
 * after the last note, and Finish comes last because it gives the buffer away.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace br {
namespace {

// Must stay a power of two: Sine wraps its index with a bit mask.
constexpr int TableSize = 4096;

std::array<float, TableSize + 1> MakeSineTable() {
    // The extra last entry closes the circle, so interpolating from entry 4095 can read 4096
    // without wrapping.
    std::array<float, TableSize + 1> t{};
    for (int i = 0; i <= TableSize; ++i) {
        t[static_cast<std::size_t>(i)] =
            static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / TableSize));
    }
    return t;
}

// Built before main; read on every sample, so no lazy-initialisation guard.
const std::array<float, TableSize + 1> SineTable = MakeSineTable();

// Advances a phase accumulator by a step below one turn.
inline float Advance(float phase, float step) {
    phase += step;
    // One subtraction is enough only because the step is below one turn: 0.9 + 0.3 becomes 0.2. A
    // tone's frequency must therefore stay below the sample rate.
    return phase >= 1.0f ? phase - 1.0f : phase;
}

// Wraps a non-negative phase into [0, 1); truncation is much cheaper than floor here.
inline float Wrap(float phase) {
    return phase - static_cast<float>(static_cast<int>(phase));
}

}  // namespace

ClipSynth::ClipSynth(int sampleRate, float seconds, bool loop)
    : rate_(sampleRate),
      loop_(loop),
      buffer_(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}

float ClipSynth::Note(int midi) {
    // Twelve semitones double the frequency, so note 81 gives 880 Hz and note 57 gives 220 Hz.
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

float ClipSynth::Sine(float turns) {
    const float x = turns * TableSize;
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    const auto& t = SineTable;
    // The mask brings a full turn, index 4096, back to 0. A quarter turn reads entry 1024, the
    // peak.
    const float a = t[static_cast<std::size_t>(i & (TableSize - 1))];
    const float b = t[static_cast<std::size_t>((i & (TableSize - 1)) + 1)];
    return a + (b - a) * f;
}

std::size_t ClipSynth::FrameAt(float seconds) const {
    // Adding a half rounds to the nearest frame; negative times become frame 0.
    return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate_) + 0.5f);
}

std::size_t ClipSynth::FrameCount(float seconds) const {
    // At least one frame, so envelopes can divide by the count.
    return std::max<std::size_t>(1, FrameAt(seconds));
}

float ClipSynth::Noise() {
    // A xorshift generator: a nonzero state stays nonzero. The state carries over between notes,
    // so the order of noisy instruments affects their samples.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

template <typename F>
void ClipSynth::Render(std::size_t first, std::size_t count, F&& f) {
    const std::size_t length = buffer_.size();
    if (length == 0) return;
    if (!loop_) {
        // A one-shot drops whatever runs past its end, and a note starting beyond it adds nothing.
        const std::size_t end = std::min(length, first + count);
        for (std::size_t i = first; i < end; ++i) buffer_[i] += f(i - first);
        return;
    }
    std::size_t index = first % length;
    for (std::size_t k = 0; k < count;) {
        // Works in contiguous runs to avoid a modulo per sample. In a loop of 100 frames, 25
        // frames from 90 fill 90 to 99 with k 0 to 9, then 0 to 14 with k 10 to 24.
        const std::size_t run = std::min(count - k, length - index);
        float* out = buffer_.data() + index;
        for (std::size_t j = 0; j < run; ++j) out[j] += f(k + j);
        k += run;
        index = 0;
    }
}

void ClipSynth::Pluck(float start, float duration, float frequency, float gain) {
    // Tuned Karplus-Strong: an integer delay, the averaging filter's half sample and an
    // all-pass for the remaining fraction.
    const float period = static_cast<float>(rate_) / frequency;
    // At 48000 Hz a 440 Hz string has a period of 109.09: delay 108, half a sample from the
    // averaging, and a fraction of 0.59 left for the all-pass, whose coefficient is then about
    // 0.257.
    const int delay = std::max(2, static_cast<int>(period - 0.5f));
    const float fraction = period - static_cast<float>(delay) - 0.5f;
    const float coefficient = (1.0f - fraction) / (1.0f + fraction);
    delay_.assign(static_cast<std::size_t>(delay), 0.0f);
    float smooth = 0.0f;
    for (float& s : delay_) {
        smooth += 0.5f * (Noise() - smooth);  // a softer pick than raw noise
        s = smooth;
    }
    const std::size_t count = FrameCount(duration);
    // A linear release over the last 20 ms, or the whole note if shorter, avoids a click where the
    // string is cut off.
    const std::size_t release = std::min<std::size_t>(count, static_cast<std::size_t>(rate_ / 50));
    std::size_t head = 0;
    float previous = 0.0f;
    float apIn = 0.0f;
    float apOut = 0.0f;
    const float damping = 0.996f;
    Render(FrameAt(start), count, [&](std::size_t k) {
        const float current = delay_[head];
        // Averaging neighbours wears down high partials first, and the damping takes a little more
        // on each trip round the delay line. High notes make more trips per second, so they die
        // sooner.
        const float averaged = damping * 0.5f * (current + previous);
        previous = current;
        const float tuned = coefficient * averaged + apIn - coefficient * apOut;
        apIn = averaged;
        apOut = tuned;
        // Overwrites the slot just read, which comes round again one delay length later.
        delay_[head] = tuned;
        head = head + 1 == delay_.size() ? 0 : head + 1;
        const float tail = k + release > count ? static_cast<float>(count - k) / release : 1.0f;
        return current * gain * tail;
    });
}

void ClipSynth::Bell(float start, float duration, float frequency, float gain) {
    const std::size_t count = FrameCount(duration);
    const float step = frequency / static_cast<float>(rate_);
    // The envelope falls to e^-3, about 5 percent, over the duration, whatever its length.
    const float decay = std::exp(-3.0f / (duration * static_cast<float>(rate_)));
    const std::size_t attack = static_cast<std::size_t>(rate_ / 400);
    float phase = 0.0f;
    float env = 1.0f;
    Render(FrameAt(start), count, [&](std::size_t k) {
        phase = Advance(phase, step);
        env *= decay;
        const float rise = k < attack ? static_cast<float>(k) / attack : 1.0f;
        // Upper partials carry extra envelope factors and fade faster. At env 0.5 the three weigh
        // 0.5, 0.0875 and 0.019 after the final multiplication.
        const float s = Sine(phase) + 0.35f * Sine(Wrap(phase * 2.0f)) * env +
                        0.15f * Sine(Wrap(phase * 3.0f)) * env * env;
        const float fade = static_cast<float>(count - k) / count;
        // The last factor acts only over the final eighth of the note, taking the remaining level
        // down towards zero.
        return s * env * rise * gain * std::min(1.0f, fade * 8.0f);
    });
}

void ClipSynth::Lead(float start, float duration, float frequency, float gain, float vibrato) {
    const std::size_t count = FrameCount(duration);
    const float step = frequency / static_cast<float>(rate_);
    const float vibratoStep = 5.5f / static_cast<float>(rate_);
    const std::size_t attack = static_cast<std::size_t>(rate_ / 100);
    // Capped at half the note, so a short note does not spend all its length releasing.
    const std::size_t release = std::min(count / 2, static_cast<std::size_t>(rate_ / 25));
    const float decay = std::exp(-0.8f / static_cast<float>(rate_));
    float phase = 0.0f;
    float lfo = 0.0f;
    float env = 1.0f;
    Render(FrameAt(start), count, [&](std::size_t k) {
        lfo = Advance(lfo, vibratoStep);
        // Vibrato grows in over the first quarter second. At full depth, 0.01 swings a 440 Hz note
        // between 435.6 and 444.4 Hz.
        const float depth = vibrato * std::min(1.0f, static_cast<float>(k) / (0.25f * rate_));
        phase = Wrap(phase + step * (1.0f + depth * Sine(lfo)));
        env *= decay;
        float shape = k < attack ? static_cast<float>(k) / attack : 1.0f;
        if (k + release > count) shape *= static_cast<float>(count - k) / release;
        const float s =
            Sine(phase) + Sine(Wrap(phase * 3.0f)) / 5.0f + Sine(Wrap(phase * 5.0f)) / 12.0f;
        return s * shape * env * gain;
    });
}

void ClipSynth::Bass(float start, float duration, float frequency, float gain) {
    const std::size_t count = FrameCount(duration);
    const float step = frequency / static_cast<float>(rate_);
    const std::size_t attack = static_cast<std::size_t>(rate_ / 300);
    const std::size_t release = std::min(count / 2, static_cast<std::size_t>(rate_ / 40));
    const float decay = std::exp(-2.5f / static_cast<float>(rate_));
    float phase = 0.0f;
    float env = 1.0f;
    Render(FrameAt(start), count, [&](std::size_t k) {
        phase = Advance(phase, step);
        env *= decay;
        float shape = k < attack ? static_cast<float>(k) / attack : 1.0f;
        if (k + release > count) shape *= static_cast<float>(count - k) / release;
        const float s = Sine(phase) + 0.3f * Sine(Wrap(phase * 2.0f)) * env +
                        0.12f * Sine(Wrap(phase * 3.0f)) * env;
        // The level settles towards 55 percent instead of zero, while the harmonics above fade out
        // with env. At env 0.5 the factor is 0.775.
        return s * shape * (0.55f + 0.45f * env) * gain;
    });
}

void ClipSynth::Pad(float start, float duration, float frequency, float gain) {
    const std::size_t count = FrameCount(duration);
    // The two tones sit 0.3 percent either side of the pitch and beat slowly: at 200 Hz, 1.2 times
    // a second.
    const float stepA = frequency * 0.997f / static_cast<float>(rate_);
    const float stepB = frequency * 1.003f / static_cast<float>(rate_);
    const std::size_t edge = std::min(count / 2, static_cast<std::size_t>(rate_ / 8));
    float a = 0.0f;
    // Starting half a turn apart, the tones cancel at first and swell as they drift.
    float b = 0.5f;
    Render(FrameAt(start), count, [&](std::size_t k) {
        a = Advance(a, stepA);
        b = Advance(b, stepB);
        float shape = 1.0f;
        if (k < edge) shape = static_cast<float>(k) / edge;
        if (k + edge > count) shape = std::min(shape, static_cast<float>(count - k) / edge);
        return (Sine(a) + Sine(b)) * shape * gain;
    });
}

void ClipSynth::Kick(float start, float gain) {
    const std::size_t count = FrameCount(0.28f);
    const float inv = 1.0f / static_cast<float>(rate_);
    const float decay = std::exp(-14.0f * inv);
    const float bendDecay = std::exp(-30.0f * inv);
    float phase = 0.0f;
    float env = 1.0f;
    float bend = 1.0f;
    Render(FrameAt(start), count, [&](std::size_t k) {
        // The pitch drops from about 158 Hz towards 48 Hz; after 0.1 s it is near 53.5 Hz.
        phase = Wrap(phase + (48.0f + 110.0f * bend) * inv);
        env *= decay;
        bend *= bendDecay;
        const float click = k < 64 ? 0.3f * (1.0f - static_cast<float>(k) / 64.0f) : 0.0f;
        // The decay alone would leave about 2 percent at the cut-off, so a linear fade takes it
        // down.
        return (Sine(phase) + click) * env * gain * (static_cast<float>(count - k) / count);
    });
}

void ClipSynth::Snare(float start, float gain) {
    const std::size_t count = FrameCount(0.18f);
    const float inv = 1.0f / static_cast<float>(rate_);
    const float decay = std::exp(-22.0f * inv);
    float phase = 0.0f;
    float env = 1.0f;
    float low = 0.0f;
    Render(FrameAt(start), count, [&](std::size_t k) {
        phase = Wrap(phase + 185.0f * inv);
        env *= decay;
        const float n = Noise();
        // A low-passed copy of the noise; half of it is subtracted below to thin out the low end.
        low += 0.35f * (n - low);
        // The squared envelope makes the tone die before the noise does.
        const float body = 0.5f * Sine(phase) * env * env;
        return (body + 0.7f * (n - 0.5f * low) * env) * gain *
               (static_cast<float>(count - k) / count);
    });
}

void ClipSynth::HiHat(float start, float gain) {
    const std::size_t count = FrameCount(0.05f);
    const float decay = std::exp(-70.0f / static_cast<float>(rate_));
    float env = 1.0f;
    float previous = 0.0f;
    Render(FrameAt(start), count, [&](std::size_t) {
        env *= decay;
        const float n = Noise();
        const float high = n - previous;  // first difference: keeps the hiss, drops the body
        previous = n;
        // The difference of two noise values can reach 2 either way, so it is halved.
        return 0.5f * high * env * gain;
    });
}

void ClipSynth::Sweep(float start, float duration, float fromHz, float toHz, float gain) {
    const std::size_t count = FrameCount(duration);
    const float inv = 1.0f / static_cast<float>(rate_);
    const std::size_t edge = std::min(count / 2, static_cast<std::size_t>(rate_ / 200));
    float phase = 0.0f;
    Render(FrameAt(start), count, [&](std::size_t k) {
        const float t = static_cast<float>(k) / count;
        // Summing the phase step by step keeps the wave continuous while the frequency moves.
        // Halfway from 400 to 800 Hz the step is that of 600 Hz.
        phase = Wrap(phase + (fromHz + (toHz - fromHz) * t) * inv);
        // This curve already falls to zero at the end, so only the start needs an edge ramp.
        float shape = (1.0f - t) * (1.0f - t);
        if (k < edge) shape *= static_cast<float>(k) / edge;
        return Sine(phase) * shape * gain;
    });
}

void ClipSynth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : buffer_) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer has no peak to divide by and stays as it is. Otherwise quiet buffers are
    // raised as well: a loudest sample of 2.5 with peak 0.8 scales by 0.32.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : buffer_) s *= scale;
}

std::shared_ptr<const AudioClip> ClipSynth::Finish(std::string name) {
    return AudioClip::FromFloat(std::move(name), 1, rate_, std::move(buffer_));
}

}  // namespace br
