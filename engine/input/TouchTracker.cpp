/*
 * Finger events edit the entries in fingers_, and Advance turns those entries into the touch list
 * for one frame. Lifting or cancelling just sets flags, so an entry survives until Advance has
 * reported its last phase and a later Advance erases it.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

// Skips lifted fingers, so a source pressed again before its old entry is erased gets a second
// entry.
TouchTracker::Finger* TouchTracker::Find(long long source) {
    for (auto& f : fingers_)
        if (f.source == source && !f.lifted) return &f;
    return nullptr;
}

// Lifted fingers hold their id until Advance erases them. With 0 and 2 taken, the result is 1.
int TouchTracker::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(),
                         [id](const Finger& f) { return f.fingerId == id; }))
            return id;
}

void TouchTracker::Begin(long long source, Vector2 position) {
    // A repeated press of a source that is still down is ignored.
    if (Find(source)) return;
    fingers_.push_back({source, FreeFingerId(), position, position});
}

void TouchTracker::Move(long long source, Vector2 position) {
    if (Finger* f = Find(source)) f->position = position;
}

void TouchTracker::End(long long source, Vector2 position) {
    if (Finger* f = Find(source)) {
        f->position = position;
        f->lifted = true;
    }
}

void TouchTracker::Cancel(long long source) {
    if (Finger* f = Find(source)) {
        f->lifted = true;
        f->canceled = true;
    }
}

void TouchTracker::CancelAll() {
    for (auto& f : fingers_)
        if (!f.lifted) {
            f.lifted = true;
            f.canceled = true;
        }
}

void TouchTracker::Clear() {
    fingers_.clear();
    frame_.clear();
}

void TouchTracker::Advance() {
    // Entries finished in the previous call go first, which frees their ids.
    std::erase_if(fingers_, [](const Finger& f) { return f.finished; });
    frame_.clear();
    for (auto& f : fingers_) {
        Touch t{f.fingerId, f.position, f.position - f.reported, TouchPhase::Stationary};
        if (!f.announced) {
            // A finger that went down and up within one frame still shows its Began first.
            f.announced = true;
            t.phase = TouchPhase::Began;
            t.deltaPosition = {0.0f, 0.0f};
        } else if (f.lifted) {
            f.finished = true;
            // The last touch still carries the movement since the previous report.
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else if (f.position != f.reported) {
            t.phase = TouchPhase::Moved;
        }
        f.reported = f.position;
        frame_.push_back(t);
    }
}

int TouchTracker::downCount() const {
    return static_cast<int>(
        std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.lifted; }));
}
