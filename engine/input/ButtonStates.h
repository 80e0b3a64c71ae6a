#pragma once
/// Held, went-down and went-up states of a set of digital controls (keys, mouse buttons, pad
/// buttons, on-screen buttons). Presses and releases collect between frames; Advance makes them
/// this frame's edges, so a tap shorter than a frame still reads as down and then up.
#include <set>

template <class Key>
class ButtonStates {
public:
    void Press(const Key& k) {
        if (held_.insert(k).second) pressed_.insert(k);
    }
    void Release(const Key& k) {
        if (held_.erase(k)) released_.insert(k);
    }
    /// For controls fed during the frame (on-screen buttons): the edge shows in this frame.
    void PressNow(const Key& k) {
        if (held_.insert(k).second) down_.insert(k);
    }
    void ReleaseNow(const Key& k) {
        if (held_.erase(k)) up_.insert(k);
    }
    void ReleaseAll() {
        released_.insert(held_.begin(), held_.end());
        held_.clear();
    }
    /// Starts a frame: what went down or up since the last call becomes this frame's edges.
    void Advance() {
        down_ = std::move(pressed_);
        up_ = std::move(released_);
        pressed_.clear();
        released_.clear();
    }
    void Clear() { *this = {}; }

    /// Held now, or pressed during this frame's gap (a tap counts as held for its frame).
    bool Held(const Key& k) const { return held_.count(k) > 0 || down_.count(k) > 0; }
    bool Down(const Key& k) const { return down_.count(k) > 0; }
    bool Up(const Key& k) const { return up_.count(k) > 0 && held_.count(k) == 0; }

private:
    std::set<Key> held_, pressed_, released_, down_, up_;
};
