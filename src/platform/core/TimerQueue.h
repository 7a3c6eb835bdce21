#pragma once

#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"

namespace br {

class Component;

// Timers by name on game time. Due calls run in due order; a repeating timer whose rate is
// shorter than a frame fires as many times as it has come due.
class TimerQueue {
public:
    void Schedule(Component& owner, std::string_view operation, double now, double delay,
                  double rate);
    void Cancel(const Component& owner, std::string_view operation);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view operation) const;
    // Fires every timer due at `now`.
    void RunDue(double now);
    void Clear();
    std::size_t PendingCount() const { return timers_.size(); }

private:
    struct Timer {
        Ref<Component> owner;
        ObjectHandle ownerHandle;
        std::string operation;
        double firstDue = 0.0;
        double rate = 0.0;  // 0 for a single call
        std::uint64_t fired = 0;
        double Due() const { return firstDue + rate * static_cast<double>(fired); }
    };
    struct QueueEntry {
        double due;
        std::uint64_t sequence;
        std::uint64_t id;
        bool operator>(const QueueEntry& other) const {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };
    struct HandleHash {
        std::size_t operator()(const ObjectHandle& h) const {
            return (static_cast<std::size_t>(h.slot) << 32) ^ h.generation;
        }
    };

    void Erase(std::uint64_t id);

    std::unordered_map<std::uint64_t, Timer> timers_;
    std::unordered_map<ObjectHandle, std::vector<std::uint64_t>, HandleHash> byOwner_;
    std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<>> queue_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSequence_ = 1;
};

}  // namespace br
