#pragma once
/// Holds back loading that can wait for a window's first frame (the web's libcurl and the
/// thirty-odd libraries it pulls in): while a library loads, every other thread's loading and
/// symbol look-ups wait, and the first frame's shader compiles look symbols up. Open unless a
/// loop closed it. Thread-safe.
#include <condition_variable>
#include <mutex>

class FirstFrameGate {
public:
    /// By the frame loop, before a window's first frame.
    static void Close();
    /// Once that frame is on screen, or the loop ends without one: what waits goes on.
    static void Open();
    /// Returns once the gate is open; at once when no loop closed it.
    static void Wait();

private:
    static inline std::mutex mutex_;
    static inline std::condition_variable opened_;
    static inline bool closed_ = false;
};
