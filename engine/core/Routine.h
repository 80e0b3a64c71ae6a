#pragma once
/// Timed routines as C++20 coroutines:
///
///     Routine Blink() { for (;;) { Toggle(); co_await Wait(0.5f); } }
///
/// The world resumes them after the frame's Update (end-of-frame waits after rendering).
/// A routine may await another routine, which then runs to its end first.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Behaviour;

namespace detail {
enum class WaitPhase { Frame, EndOfFrame };

struct RoutineState {
    std::coroutine_handle<> handle;
    Behaviour* owner = nullptr;
    WaitPhase phase = WaitPhase::Frame;
    std::function<bool()> ready;  // empty: resume at the next chance
    long long notBeforeFrame = 0;
    bool running = false;
    bool done = false;
    bool stopped = false;

    bool finished() const { return done || stopped; }
    void WaitFor(WaitPhase p, std::function<bool()> pred, long long frame = 0);
};
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// The state that a routine's waits and its handle share.
    std::shared_ptr<detail::RoutineState> Release();

    struct ChildAwaiter {
        std::shared_ptr<detail::RoutineState> child;
        bool await_ready() const noexcept { return !child || child->finished(); }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();

        ChildAwaiter await_transform(Routine child);
        template <class A>
        A&& await_transform(A&& awaitable) noexcept {
            return std::forward<A>(awaitable);
        }
    };

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

/// What StartRoutine returns. It stays non-empty after its routine ended, until reset.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}

    explicit operator bool() const { return state_ != nullptr; }
    bool isRunning() const { return state_ && !state_->finished(); }
    void reset() { state_.reset(); }
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

/// Base of the wait awaitables: records the condition on the routine and suspends.
struct WaitAwaiter {
    detail::WaitPhase phase = detail::WaitPhase::Frame;
    std::function<bool()> ready;
    long long notBeforeFrame = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().state->WaitFor(phase, ready, notBeforeFrame); }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time; stands still while the time scale is 0.
WaitAwaiter Wait(float seconds);
/// Waits `seconds` of real time, whatever the time scale.
WaitAwaiter WaitRealtime(float seconds);
/// Resumes in the next frame, after its Update.
WaitAwaiter NextFrame();
/// Resumes at the end of this frame, after rendering.
WaitAwaiter EndOfFrame();
/// Resumes in the first routine pass in which the predicate holds. g++ 12 destroys a capturing
/// lambda twice when it is a temporary inside the co_await expression: name it first
/// (`auto done = [op] {...}; co_await WaitUntil(done);`) or await the operation itself.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
