/*
 * Plays one clip at a time by keeping its name and elapsed seconds and sampling it onto the game
 * object. Play, Rewind and Update all pose the object through SampleCurrent, which looks the clip
 * up by name each time. Enabling may start the default clip, and disabling stops playback.
 */
#include "platform/ui/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace br {

Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      clips_(other.clips_) {}

void Animation::AddClip(std::shared_ptr<const AnimationClip> animationClip) {
    if (!animationClip) return;
    for (auto& existing : clips_) {
        if (existing->name() == animationClip->name()) {
            // Replaced in place: if this clip is playing, the next sample uses the new one at the
            // same elapsed time.
            existing = std::move(animationClip);
            return;
        }
    }
    if (clip.empty()) clip = animationClip->name();
    clips_.push_back(std::move(animationClip));
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

bool Animation::Play() {
    if (clip.empty()) return false;
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    if (!GetClip(name)) {
        Log::Errorf("Animation on \"{}\": no clip \"{}\"",
                    gameObject() ? gameObject()->name() : std::string(), name);
        return false;
    }
    // Lets callers ask for the same clip every frame without restarting it.
    if (playing_ && current_ == name) return true;
    current_ = std::string(name);
    elapsed_ = 0.0f;
    playing_ = true;
    // Poses the object now instead of leaving the old pose until the next Update.
    SampleCurrent();
    return true;
}

void Animation::Stop() {
    playing_ = false;
    elapsed_ = 0.0f;
}

void Animation::Rewind() {
    elapsed_ = 0.0f;
    SampleCurrent();
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && current_ == name;
}

void Animation::SampleCurrent() {
    const AnimationClip* c = GetClip(current_);
    if (c && gameObject()) c->Sample(*gameObject(), c->ClipTime(elapsed_));
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Update() {
    if (!playing_) return;
    const AnimationClip* c = GetClip(current_);
    if (!c) {
        playing_ = false;
        return;
    }
    elapsed_ += Time::deltaTime();
    // Sampled before the end check, so the frame that passes the end still writes the final pose.
    SampleCurrent();
    if (c->Finished(elapsed_)) {
        playing_ = false;
        elapsed_ = c->duration();
    }
}

void Animation::Reflect(FieldVisitor& visitor) {
    visitor.Visit("clip", clip);
    visitor.Visit("playAutomatically", playAutomatically);
}

const OperationTable& Animation::Operations() const {
    // Built once and shared by all instances; the casts pick between the two Play overloads.
    static const OperationTable table =
        OperationTable::Of<Animation>({{"Stop", &Animation::Stop}, {"Rewind", &Animation::Rewind}})
            .Add("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
            .Add("PlayClip", static_cast<bool (Animation::*)(std::string_view)>(&Animation::Play));
    return table;
}

}  // namespace br
