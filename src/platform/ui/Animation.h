#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/AnimationClip.h"

namespace br {

// Plays named clips on its object, on game time: a time scale of 0 freezes it. With
// playAutomatically the default clip (`clip`, or the first added) starts whenever the object
// becomes active; deactivation stops it.
class Animation final : public Component {
    BR_COMPONENT(Animation)

public:
    Animation() = default;
    // Copies share the clips and settings; playback starts afresh.
    Animation(const Animation& other);

    std::string clip;
    bool playAutomatically = true;

    // Adds or replaces a clip of that name; the first becomes the default clip.
    void AddClip(std::shared_ptr<const AnimationClip> animationClip);
    const AnimationClip* GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(clips_.size()); }

    // Starts the default clip. False when there is none.
    bool Play();
    // Starts that clip from its beginning; a clip already playing goes on where it is.
    // False (and nothing changes) for an unknown name.
    bool Play(std::string_view name);
    // Stops and rewinds to the start; the pose stays where it is.
    void Stop();
    // Back to the start of the current clip, shown at once; playing goes on if it was.
    void Rewind();

    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const;
    // The clip last played (or playing), and its elapsed seconds.
    const std::string& currentClip() const { return current_; }
    float time() const { return elapsed_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

private:
    void SampleCurrent();

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::string current_;
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

}  // namespace br
