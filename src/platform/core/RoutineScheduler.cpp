#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace br {

bool RoutineScheduler::Resume(Routine::Handle handle) {
    handle.promise().ready = nullptr;
    handle.resume();
    return !handle.done();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    const RoutineId id = nextId_++;
    // Runs up to the first wait now, as a caller expects the routine's first lines to take
    // effect before StartCoroutine returns.
    if (!Resume(handle)) {
        handle.destroy();
        return id;
    }
    running_.push_back(Running{id, &owner, owner.Handle(), handle});
    return id;
}

void RoutineScheduler::End(Running& running) {
    if (!running.handle) return;
    if (running.handle == resuming_) {
        running.stopRequested = true;
        return;
    }
    running.handle.destroy();
    running.handle = {};
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Running& running : running_) {
        if (running.id == id) End(running);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Running& running : running_) {
        if (running.ownerHandle == owner.Handle()) End(running);
    }
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this pass are appended and wait for the next one.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& running = running_[i];
        if (!running.handle) continue;
        if (!running.owner) {
            running.handle.destroy();
            running.handle = {};
            continue;
        }
        const auto& ready = running.handle.promise().ready;
        if (ready && !ready()) continue;
        Routine::Handle handle = running.handle;
        resuming_ = handle;
        const bool alive = Resume(handle);
        resuming_ = {};
        // The vector may have grown during the resume, so the entry is found again.
        Running& after = running_[i];
        if (!alive || after.stopRequested) {
            after.handle.destroy();
            after.handle = {};
        }
    }
    std::erase_if(running_, [](const Running& r) { return !r.handle; });
}

void RoutineScheduler::Clear() {
    for (Running& running : running_) {
        if (running.handle) running.handle.destroy();
    }
    running_.clear();
}

}  // namespace br
