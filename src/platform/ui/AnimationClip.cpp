/*
 * Stores keyframe curves, turns elapsed playing time into clip time and writes the resulting
 * values onto a tree of objects. ClipTime applies the wrap mode, and its result is the time Sample
 * expects. Sample resolves each curve's path from the owner, gets a value from Evaluate and hands
 * it to Apply, which sets one property. Evaluate relies on keys sorted by time, which AddCurve
 * ensures before storing them.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace br {
namespace {

void SetAxis(Vector3& v, int axis, float value) {
    v[axis] = value;
}

// Vector properties are read whole, changed on one axis and written back, so a curve on X leaves Y
// and Z as they were.
void Apply(GameObject& target, AnimationClip::Property property, float value) {
    using P = AnimationClip::Property;
    Transform& t = *target.transform();
    switch (property) {
        case P::LocalPositionX:
        case P::LocalPositionY:
        case P::LocalPositionZ: {
            Vector3 p = t.localPosition();
            // The axis index is the distance from the X enumerator: LocalPositionY gives 1. This
            // needs X, Y and Z to stay consecutive in the enum, for scale and Euler angles too.
            SetAxis(p, static_cast<int>(property) - static_cast<int>(P::LocalPositionX), value);
            t.SetLocalPosition(p);
            return;
        }
        case P::LocalScaleX:
        case P::LocalScaleY:
        case P::LocalScaleZ: {
            Vector3 s = t.localScale();
            SetAxis(s, static_cast<int>(property) - static_cast<int>(P::LocalScaleX), value);
            t.SetLocalScale(s);
            return;
        }
        case P::LocalEulerX:
        case P::LocalEulerY:
        case P::LocalEulerZ: {
            Vector3 e = t.localEulerAngles();
            SetAxis(e, static_cast<int>(property) - static_cast<int>(P::LocalEulerX), value);
            t.SetLocalEulerAngles(e);
            return;
        }
        case P::ColorAlpha:
            if (Image* image = target.GetComponent<Image>()) {
                image->color.a = value;
            } else if (Text* text = target.GetComponent<Text>()) {
                text->color.a = value;
            } else if (TextMesh* mesh = target.GetComponent<TextMesh>()) {
                mesh->color.a = value;
            }
            return;
        case P::FillAmount:
            if (Image* image = target.GetComponent<Image>()) image->SetFillAmount(value);
            return;
    }
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float duration, WrapMode wrapMode)
    : name_(std::move(name)), duration_(std::max(0.0f, duration)), wrapMode_(wrapMode) {}

void AnimationClip::AddCurve(std::string path, Property property, std::vector<Keyframe> keys) {
    // Evaluate does a binary search, so the keys must be in order. Keys with equal times keep the
    // order they were given in, which lets two of them form a sudden step.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // The duration only grows here: a 1 second clip given a last key at 1.5 becomes 1.5 seconds
    // long.
    if (!keys.empty()) duration_ = std::max(duration_, keys.back().time);
    curves_.push_back(Curve{std::move(path), property, std::move(keys)});
}

float AnimationClip::ClipTime(float elapsed) const {
    // A zero duration would make the fmod calls below return not-a-number.
    if (duration_ <= 0.0f) return 0.0f;
    elapsed = std::max(0.0f, elapsed);
    switch (wrapMode_) {
        case WrapMode::Once:
            return std::min(elapsed, duration_);
        case WrapMode::Loop:
            // Reaching the end exactly already gives 0, so a loop shows its first pose there and
            // not its last.
            return std::fmod(elapsed, duration_);
        case WrapMode::PingPong: {
            // One cycle is there and back. With a duration of 2, an elapsed 3 gives cycle 3, past
            // the turn, so the clip time is 4 - 3 = 1.
            const float cycle = std::fmod(elapsed, 2.0f * duration_);
            return cycle <= duration_ ? cycle : 2.0f * duration_ - cycle;
        }
    }
    return 0.0f;
}

bool AnimationClip::Finished(float elapsed) const {
    return wrapMode_ == WrapMode::Once && elapsed >= duration_;
}

void AnimationClip::Sample(GameObject& owner, float time) const {
    for (const Curve& curve : curves_) {
        Transform* target =
            curve.path.empty() ? owner.transform() : owner.transform()->Find(curve.path);
        // A path that finds no object skips only its own curve, and a curve without keys leaves
        // its property untouched.
        if (target && !curve.keys.empty()) {
            Apply(*target->gameObject(), curve.property, Evaluate(curve.keys, time));
        }
    }
    // The sampler runs after the curves, so it wins where both set the same property.
    if (sampler_) sampler_(owner, time);
}

float AnimationClip::Evaluate(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // With the time strictly between the first and last key, the first later key exists and has
    // one before it. For keys (0, 10) and (2, 20), time 0.5 is a quarter of the way and gives
    // 12.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    return math::Lerp(a.value, b.value, (time - a.time) / span);
}

}  // namespace br
