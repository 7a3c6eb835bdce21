#pragma once

#include <functional>

#include "platform/tween/TweenSettings.h"

namespace br {

// Fluent set-up of one animation made by a Tween factory:
//   Tween::MoveFrom(panel, {0.0f, 1000.0f, 0.0f}, 0.4f).Local().Axes(Axis::Y).Ease(Ease::Spring);
// The animation starts when the builder goes out of scope or its id is taken, so every
// option applies from the first frame.
class TweenBuilder {
public:
    explicit TweenBuilder(TweenId id) : id_(id) {}
    TweenBuilder(TweenBuilder&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    TweenBuilder(const TweenBuilder&) = delete;
    TweenBuilder& operator=(const TweenBuilder&) = delete;
    TweenBuilder& operator=(TweenBuilder&&) = delete;
    ~TweenBuilder() { Commit(); }

    // Positions in the parent's space, or in world space (the default).
    TweenBuilder& Local();
    TweenBuilder& World();
    TweenBuilder& Axes(Axis axes);
    TweenBuilder& Delay(float seconds);
    TweenBuilder& Ease(br::Ease ease);
    TweenBuilder& Loop(LoopType loop);
    TweenBuilder& PingPong() { return Loop(LoopType::PingPong); }
    // Runs on real time, through pauses and time scale 0.
    TweenBuilder& RealTime(bool realTime = true);
    TweenBuilder& OnComplete(std::function<void()> callback);
    // Value animations: called with every new value, the last one included.
    TweenBuilder& OnUpdate(std::function<void(float)> callback);

    // Starts the animation (once) and returns its id for Tween::Cancel.
    TweenId Start();
    operator TweenId() { return Start(); }

private:
    void Commit();
    TweenSettings* Settings();

    TweenId id_ = 0;
    bool committed_ = false;
};

}  // namespace br
