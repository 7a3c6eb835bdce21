#pragma once

#include <deque>
#include <functional>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenSettings.h"

namespace br {

class GameObject;

// Owns and advances every animation. It steps at the start of each frame (EngineServices
// adds it to the engine), once the frame's clocks have moved: Update, LateUpdate and
// rendering then all see this frame's animated values.
class TweenSystem final : public EngineSystem {
public:
    enum class Kind { Move, Scale, Value };

    struct Record {
        TweenId id = 0;
        Kind kind = Kind::Value;
        TweenSettings settings;
        Ref<GameObject> target;
        // Value animations may have no owner; then nothing but Cancel or Reset ends them.
        bool hasTarget = false;
        Vector3 from{0.0f};
        Vector3 to{0.0f};
        // A "from" animation places its object at the start when made; a "to" one
        // takes its start from where the object is when its delay ends.
        bool isFrom = false;
        bool committed = false;
        bool started = false;
        bool finished = false;
        bool forward = true;
        float delayLeft = 0.0f;
        float elapsed = 0.0f;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
    };

    static TweenSystem& Instance();

    // A new record, not yet running; the builder fills it and then commits it.
    Record& Create(Kind kind, GameObject* target);
    Record* Find(TweenId id);
    // Starts the record: applies a "from" start, finishes zero-length ones at once.
    void Commit(TweenId id);

    void Cancel(TweenId id);
    // Ends every animation on the object, optionally writing its end value first.
    void StopAll(const GameObject* object, bool jumpToEnd);
    bool IsRunning(TweenId id);
    int CountOn(const GameObject* object) const;
    int RunningCount() const;
    void Clear();

    // Advances every running animation by this frame's time.
    void Step();

    void OnFrameBegin() override { Step(); }
    void OnEngineReset() override { Clear(); }

private:
    TweenSystem() = default;
    // Applies eased progress p (0..1 of the way from `from` to `to`); false when the
    // target has gone.
    bool Apply(Record& record, float p);
    bool Apply(Record& record, float p, GameObject* object);
    void CaptureStart(Record& record);
    // Runs one record for dt seconds; returns false when it has ended.
    bool Advance(std::size_t index, float dt);
    void Finish(Record& record);
    void Compact();

    std::deque<Record> records_;
    TweenId nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace br
