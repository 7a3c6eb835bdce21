/*
 * Destroys coroutine frames, logs exceptions that escape them, and builds waits as conditions
 * polled against Time, each with its deadline or frame fixed when the wait is created.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace br {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight so the handlers below can tell its type; caught here,
        // it does not reach the code that resumed the routine.
        throw;
    } catch (const std::exception& error) {
        Log::Errorf("routine ended by an exception: {}", error.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying the source keeps two Routines from destroying the same frame.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

WaitUntil WaitForSeconds(float seconds) {
    const double until = Time::timeAsDouble() + seconds;
    // The slack lets a wait end in the frame whose summed time falls a rounding error short.
    return WaitUntil{[until] { return Time::timeAsDouble() >= until - 1e-9; }};
}

WaitUntil WaitForSecondsRealtime(float seconds) {
    const double until = Time::realtimeAsDouble() + seconds;
    return WaitUntil{[until] { return Time::realtimeAsDouble() >= until - 1e-9; }};
}

WaitUntil NextFrame() {
    const int frame = Time::frameCount();
    return WaitUntil{[frame] { return Time::frameCount() > frame; }};
}

}  // namespace br
