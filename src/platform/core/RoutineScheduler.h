#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace br {

class Component;

// Runs the routines of all components and resumes each once its wait is over.
class RoutineScheduler {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over; routines of dead owners end quietly.
    void ResumeDue();
    void Clear();
    std::size_t RunningCount() const { return running_.size(); }

private:
    struct Running {
        RoutineId id = 0;
        Ref<Component> owner;
        ObjectHandle ownerHandle;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    // Resumes once; returns false when the routine has finished.
    static bool Resume(Routine::Handle handle);
    void End(Running& running);

    std::vector<Running> running_;
    RoutineId nextId_ = 1;
    // The routine being resumed right now; stopping it is deferred until it suspends.
    Routine::Handle resuming_;
};

}  // namespace br
