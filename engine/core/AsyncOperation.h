#pragma once
/// Work that completes in a later frame (a scene load, a web request), awaitable in routines.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Routine.h"

/// A result filled on the main thread when the work completes. `co_await` yields the value.
template <class T>
class Async {
public:
    struct State {
        bool done = false;
        std::optional<T> value;
    };
    Async() : s_(std::make_shared<State>()) {}
    explicit Async(std::shared_ptr<State> s) : s_(std::move(s)) {}

    bool isDone() const { return s_->done; }
    const T& value() const { return *s_->value; }
    void Complete(T v) const {
        s_->value = std::move(v);
        s_->done = true;
    }

    bool await_ready() const noexcept { return s_->done; }
    void await_suspend(Routine::Handle h) const {
        auto s = s_;
        h.promise().state->WaitFor(detail::WaitPhase::Frame, [s] { return s->done; });
    }
    T await_resume() const { return *s_->value; }

private:
    std::shared_ptr<State> s_;
};

/// A scene load: progress up to 0.9 while the scene is prepared; it waits there while
/// `allowSceneActivation` is false, then activates and reads 1 and done.
class AsyncOperation {
public:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool allowSceneActivation = true;
    };
    AsyncOperation() : s_(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> s) : s_(std::move(s)) {}

    float progress() const { return s_->progress; }
    bool isDone() const { return s_->done; }
    bool allowSceneActivation() const { return s_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) const { s_->allowSceneActivation = allow; }
    const std::shared_ptr<State>& state() const { return s_; }

    bool await_ready() const noexcept { return s_->done; }
    void await_suspend(Routine::Handle h) const {
        auto s = s_;
        h.promise().state->WaitFor(detail::WaitPhase::Frame, [s] { return s->done; });
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<State> s_;
};
