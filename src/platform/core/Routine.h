#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace br {

using RoutineId = std::uint64_t;

// A step-wise routine written as a C++20 coroutine:
//
//   Routine ShowLater() { co_await WaitForSeconds(2.0f); Show(); }
//   StartCoroutine(ShowLater());
//
// The routine is owned by the component that started it and resumes on the main loop
// once the condition of its current wait holds.
class Routine {
public:
    struct promise_type {
        // True once the routine may continue; empty means "continue at the next resume pass".
        std::function<bool()> ready;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Waits until a condition holds, checked once a frame after the Update pass.
struct WaitUntil {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) { handle.promise().ready = condition; }
    void await_resume() const {}
};

// Waits `seconds` of game time: frozen while the time scale is 0.
WaitUntil WaitForSeconds(float seconds);
// Waits `seconds` of real time, whatever the time scale.
WaitUntil WaitForSecondsRealtime(float seconds);
// Waits for the next frame.
WaitUntil NextFrame();

}  // namespace br
