/*
 * Guards one process-wide flag with a mutex and wakes the waiting threads when it clears.
 */
#include "engine/platform/FirstFrameGate.h"

void FirstFrameGate::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
}

void FirstFrameGate::Open() {
    {
        std::lock_guard lock(mutex_);
        closed_ = false;
    }
    opened_.notify_all();
}

void FirstFrameGate::Wait() {
    std::unique_lock lock(mutex_);
    // The condition is checked again after every wake, so a spurious one keeps waiting.
    opened_.wait(lock, [] { return !closed_; });
}
