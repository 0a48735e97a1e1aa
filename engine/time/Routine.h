#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, RealSeconds, GameSeconds, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
};

/// A routine: a coroutine owned by a component that waits for frames or seconds between its
/// steps. Write it as a member returning Routine and use `co_await` on the waits below; start it
/// with Component::startRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine over to its new owner (the scheduler).
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// The awaitable behind each kind of wait.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
inline WaitAwaiter nextFrame() { return {{Wait::Kind::NextFrame, 0}}; }
/// Waits `seconds` of real time (runs on while the game is paused).
inline WaitAwaiter waitRealSeconds(double seconds) { return {{Wait::Kind::RealSeconds, seconds}}; }
/// Waits `seconds` of game time (stands still while the time scale is 0).
inline WaitAwaiter waitGameSeconds(double seconds) { return {{Wait::Kind::GameSeconds, seconds}}; }
/// Waits until the end of this frame, after rendering.
inline WaitAwaiter endOfFrame() { return {{Wait::Kind::EndOfFrame, 0}}; }

} // namespace engine
