#pragma once
/// How long the program took to show its first frame, counted from the process start as the
/// kernel records it (so the loading of shared libraries is included). The kernel keeps that
/// start in clock ticks of 10 ms; later readings are exact. Main thread only.
class StartupClock {
public:
    /// Milliseconds from the process start until now; negative when the start cannot be read.
    static double MillisecondsSinceProcessStart();
    /// Called by the frame loop once its first frame is on screen (headless: once it ran).
    static void MarkFirstFrame();
    /// What `MarkFirstFrame` saw; negative before the first frame.
    static double firstFrameMs() { return firstFrameMs_; }

private:
    static inline double firstFrameMs_ = -1.0;
};
