#pragma once
/// The advertising layer as a whole: initialization and app-wide switches. Main thread only.
#include <functional>

class Adverts {
public:
    /// `onComplete` runs once, as an advert event, when the network is ready.
    static void Initialize(std::function<void()> onComplete);
    static void SetAppMuted(bool muted);
    /// On: advert events are queued and run at the start of the next frame, with the systems'
    /// frame start, before the game's updates. Off (the default): they run as soon as the
    /// network raises them, between frames, after the end-of-frame routines.
    static void SetRaiseEventsOnMainThread(bool on);
};
