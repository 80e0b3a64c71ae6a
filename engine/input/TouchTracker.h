#pragma once
/// Turns finger events (which arrive between frames) into per-frame touches with phases:
/// Began in the first frame, then Moved or Stationary, then Ended or Canceled in one last frame.
#include <vector>

#include "engine/input/Touch.h"

class TouchTracker {
public:
    /// `source` identifies the finger to the backend (SDL's finger id, or the mouse).
    void Begin(long long source, Vector2 position);
    void Move(long long source, Vector2 position);
    void End(long long source, Vector2 position);
    /// The system took the finger away (focus lost, a gesture); it ends where it last was.
    void Cancel(long long source);
    void CancelAll();
    void Clear();

    /// Builds this frame's touches from what happened since the last call.
    void Advance();
    const std::vector<Touch>& touches() const { return frame_; }
    /// Fingers that are down and not yet lifted.
    int downCount() const;

private:
    struct Finger {
        long long source;
        int fingerId;
        Vector2 position;
        Vector2 reported;  // position at the last Advance
        bool announced = false;
        bool lifted = false;
        bool canceled = false;
        bool finished = false;  // its Ended frame has been reported
    };
    Finger* Find(long long source);
    int FreeFingerId() const;

    std::vector<Finger> fingers_;
    std::vector<Touch> frame_;
};
