#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class RoutineScheduler;

enum class WaitKind { None, Scaled, Unscaled, NextFrame };

// A waiting routine: a coroutine a component starts with `startRoutine(Name())`. It runs at once
// up to its first wait, then resumes in the frame its wait has elapsed. It belongs to the component
// that started it and ends with it.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        WaitKind waitKind = WaitKind::None;
        double wakeAt = 0.0;
        std::int64_t suspendedFrame = 0;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    Handle release() { return std::exchange(handle_, nullptr); }

private:
    Handle handle_;
};

// Something a routine can `co_await`.
struct RoutineWait {
    WaitKind kind;
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many scaled seconds: stands still while the time scale is 0.
inline RoutineWait wait(float seconds) {
    return {WaitKind::Scaled, seconds};
}
// Waits this many real seconds, whatever the time scale.
inline RoutineWait waitReal(float seconds) {
    return {WaitKind::Unscaled, seconds};
}
// Waits until the next frame.
inline RoutineWait nextFrame() {
    return {WaitKind::NextFrame, 0.0};
}

}  // namespace engine
