/*
 * Calls named, parameterless operations on components once game time reaches their due time. A
 * timer lives in timers_, its id is listed under its owner in byOwner_, and queue_ orders the due
 * times. The two maps must change together, while a cancelled timer's queue entry stays behind
 * until RunDue pops it and finds no timer.
 */
#include "platform/core/TimerQueue.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace br {

namespace {
// Floating-point slack so a timer due exactly at a frame's time fires in that frame.
constexpr double Slack = 1e-9;
}  // namespace

void TimerQueue::Schedule(Component& owner, std::string_view operation, double now, double delay,
                          double rate) {
    const OperationTable::Operation* op = owner.Operations().Find(operation);
    if (!op || op->arity != 0) {
        Log::Errorf("Invoke: {} has no parameterless operation named \"{}\"", owner.ClassName(),
                    operation);
        return;
    }
    const std::uint64_t id = nextId_++;
    Timer timer;
    timer.owner = &owner;
    timer.ownerHandle = owner.Handle();
    timer.operation = std::string(operation);
    timer.firstDue = now + std::max(0.0, delay);
    timer.rate = rate;
    // The sequence number makes timers with equal due times run in the order they were queued.
    queue_.push(QueueEntry{timer.firstDue, nextSequence_++, id});
    timers_.emplace(id, std::move(timer));
    byOwner_[owner.Handle()].push_back(id);
}

void TimerQueue::Erase(std::uint64_t id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // The stored handle still finds the list after the owner has died, when the Ref reads as null.
    const auto owner = byOwner_.find(it->second.ownerHandle);
    if (owner != byOwner_.end()) {
        std::erase(owner->second, id);
        if (owner->second.empty()) byOwner_.erase(owner);
    }
    timers_.erase(it);
}

void TimerQueue::Cancel(const Component& owner, std::string_view operation) {
    const auto found = byOwner_.find(owner.Handle());
    if (found == byOwner_.end()) return;
    // A copy, because Erase removes ids from this list and drops the list once it is empty.
    const std::vector<std::uint64_t> ids = found->second;
    for (const std::uint64_t id : ids) {
        if (timers_.at(id).operation == operation) Erase(id);
    }
}

void TimerQueue::CancelAll(const Component& owner) {
    const auto found = byOwner_.find(owner.Handle());
    if (found == byOwner_.end()) return;
    // Goes to timers_ directly, as Erase would shrink the list being walked.
    for (const std::uint64_t id : found->second) timers_.erase(id);
    byOwner_.erase(found);
}

bool TimerQueue::IsPending(const Component& owner, std::string_view operation) const {
    const auto found = byOwner_.find(owner.Handle());
    if (found == byOwner_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](std::uint64_t id) { return timers_.at(id).operation == operation; });
}

void TimerQueue::RunDue(double now) {
    while (!queue_.empty() && queue_.top().due <= now + Slack) {
        const QueueEntry entry = queue_.top();
        queue_.pop();
        auto it = timers_.find(entry.id);
        if (it == timers_.end()) continue;  // cancelled
        Component* owner = it->second.owner.Get();
        if (!owner) {
            Erase(entry.id);
            continue;
        }
        // Looked up before the Erase below, which frees the timer holding the name.
        const OperationTable::Operation* op = owner->Operations().Find(it->second.operation);
        // A repeating timer is queued again before its call, so the call can still cancel it. The
        // loop also catches up: first due at 1.0 with rate 0.25, a pass at 1.5 fires it for 1.0,
        // 1.25 and 1.5. A single timer is gone before its call, so the call may schedule the same
        // operation afresh.
        if (it->second.rate > 0.0) {
            ++it->second.fired;
            queue_.push(QueueEntry{it->second.Due(), nextSequence_++, entry.id});
        } else {
            Erase(entry.id);
        }
        // The call may cancel or schedule timers, so nothing of `it` is used after it.
        if (op) op->invoke(*owner, {});
    }
}

void TimerQueue::Clear() {
    timers_.clear();
    byOwner_.clear();
    queue_ = {};
}

}  // namespace br
