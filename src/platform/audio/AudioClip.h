#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace br {

// A sound held in memory: interleaved float PCM in [-1, 1], mono or stereo.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels,
                                                      int sampleRate, std::vector<float> samples);
    // 16-bit PCM is scaled to [-1, 1).
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, int channels,
                                                      int sampleRate,
                                                      const std::vector<std::int16_t>& samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    // Sample frames (one sample per channel each).
    int samples() const { return frames_; }
    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    const std::vector<float>& data() const { return data_; }
    // Sample of one channel at a frame; a mono clip answers for every channel.
    float Sample(int frame, int channel) const {
        return data_[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_) +
                     static_cast<std::size_t>(channel < channels_ ? channel : 0)];
    }

private:
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    int frames_ = 0;
    std::vector<float> data_;
};

}  // namespace br
