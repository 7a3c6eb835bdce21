/*
 * Builds sound clips held in memory. FromInt16 converts its samples and passes them to FromFloat,
 * which makes a shared, read-only clip; the constructor brings channel count, rate and length into
 * range for both.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace br {

// The channel count is clamped to 1 or 2 and the rate to at least 1, so neither the frame count
// nor length() divides by zero.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(1, sampleRate)),
      data_(std::move(samples)) {
    // A trailing partial frame is dropped rather than read past.
    frames_ = static_cast<int>(data_.size() / static_cast<std::size_t>(channels_));
    // Five stereo samples make two frames, so the data is cut to four values.
    data_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels,
                                                      int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate,
                                             std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int channels,
                                                      int sampleRate,
                                                      const std::vector<std::int16_t>& samples) {
    std::vector<float> converted(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 ends just below 1.
    std::transform(samples.begin(), samples.end(), converted.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return FromFloat(std::move(name), channels, sampleRate, std::move(converted));
}

}  // namespace br
