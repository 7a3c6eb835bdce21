#pragma once

#include <functional>
#include <string>
#include <vector>

namespace br {

class GameObject;

// A named stretch of motion for the Animation player: a duration, a wrap mode and either a
// sampler (a function of the owner and the clip time) or keyframe curves on properties of
// the owner or of objects below it. Clips are shared between copies, so a sampler takes the
// owning object instead of capturing one.
class AnimationClip {
public:
    enum class WrapMode {
        Once,     // plays to the end, holds the last pose and stops
        Loop,     // starts over at the end
        PingPong  // runs back and forth
    };
    enum class Property {
        LocalPositionX,
        LocalPositionY,
        LocalPositionZ,
        LocalScaleX,
        LocalScaleY,
        LocalScaleZ,
        LocalEulerX,
        LocalEulerY,
        LocalEulerZ,
        // Alpha of the target's Image, else of its Text, else of its TextMesh.
        ColorAlpha,
        // Fill amount of the target's Image.
        FillAmount
    };
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
    };
    using Sampler = std::function<void(GameObject& owner, float time)>;

    AnimationClip(std::string name, float duration, WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    WrapMode wrapMode() const { return wrapMode_; }

    void SetSampler(Sampler sampler) { sampler_ = std::move(sampler); }
    // A curve on the object at `path` below the owner ("" = the owner itself), interpolated
    // linearly between keys; the clip lasts at least until its last key.
    void AddCurve(std::string path, Property property, std::vector<Keyframe> keys);

    // The clip time shown after `elapsed` seconds of playing.
    float ClipTime(float elapsed) const;
    // True once a clip that plays once has reached its end.
    bool Finished(float elapsed) const;
    // Puts the owner and its targets in the pose of clip time `time`.
    void Sample(GameObject& owner, float time) const;

    // A curve's value at `time`; the first or last key's value outside them.
    static float Evaluate(const std::vector<Keyframe>& keys, float time);

private:
    struct Curve {
        std::string path;
        Property property = Property::LocalPositionX;
        std::vector<Keyframe> keys;
    };

    std::string name_;
    float duration_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    Sampler sampler_;
    std::vector<Curve> curves_;
};

}  // namespace br
