#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace br {

class AudioClip;

// A small mono synthesizer that renders notes into one buffer. A looping buffer wraps note
// tails round to its start, so the clip repeats without a seam. Times are in seconds.
class ClipSynth {
public:
    ClipSynth(int sampleRate, float seconds, bool loop);

    int sampleRate() const { return rate_; }
    std::size_t frames() const { return buffer_.size(); }
    std::vector<float>& samples() { return buffer_; }

    // A plucked string (Karplus-Strong): warm, decays by itself.
    void Pluck(float start, float duration, float frequency, float gain);
    // A soft bell: a few sine partials with exponential decay.
    void Bell(float start, float duration, float frequency, float gain);
    // A mellow square-like lead (odd harmonics) with a gentle vibrato.
    void Lead(float start, float duration, float frequency, float gain, float vibrato = 0.0f);
    // A round bass: sine with a touch of second and third harmonic, plucky envelope.
    void Bass(float start, float duration, float frequency, float gain);
    // A slow-attack pad of two detuned soft tones.
    void Pad(float start, float duration, float frequency, float gain);
    void Kick(float start, float gain);
    void Snare(float start, float gain);
    void HiHat(float start, float gain);
    // A tone that glides linearly from one frequency to another (jingles, blips).
    void Sweep(float start, float duration, float fromHz, float toHz, float gain);

    // Scales the buffer so its loudest sample is `peak`.
    void Normalize(float peak);
    std::shared_ptr<const AudioClip> Finish(std::string name);

    // Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float Note(int midi);
    // Sine of a phase in turns [0, 1), from a table.
    static float Sine(float turns);

private:
    // Adds f(k) for k in [0, count) from frame `first`, wrapping in a loop, clipped otherwise.
    template <typename F>
    void Render(std::size_t first, std::size_t count, F&& f);
    std::size_t FrameAt(float seconds) const;
    std::size_t FrameCount(float seconds) const;
    float Noise();

    int rate_;
    bool loop_;
    std::vector<float> buffer_;
    std::uint32_t noise_ = 0x9e3779b9u;
    std::vector<float> delay_;
};

}  // namespace br
