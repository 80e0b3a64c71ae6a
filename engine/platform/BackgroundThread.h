#pragma once
/// A thread for work beside the frame loop (loading a library, waiting on the network), started
/// on another CPU than its creator's. A new thread otherwise begins on its creator's CPU and, until
/// the scheduler's next balancing moves one of them, the two take turns there: milliseconds lost by
/// a loop that runs flat out. Once running, the thread may go wherever its creator may.
/// Joined by `join` or at destruction; not copyable or movable.
#include <functional>

class BackgroundThread {
public:
    explicit BackgroundThread(std::function<void()> work);
    ~BackgroundThread();
    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;

    /// Waits for the work to end; at once when it has been joined before.
    void join();

private:
    unsigned long id_;
    bool joined_ = false;
};
