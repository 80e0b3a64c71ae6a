#pragma once
/// The running program as game code sees it. The frame loop ends once a quit was asked for.
/// Focus and pause changes reach behaviours as OnApplicationFocus / OnApplicationPause.
#include <string>

#include "engine/core/StaticState.h"

class Application {
public:
    static void Quit() { quitRequested = true; }
    /// Set by Quit; the frame loop clears it when it starts.
    static inline bool quitRequested = false;

    /// Opens the address with the desktop's opener (xdg-open), passed as one argument and never
    /// through a shell. False, logged, when it could not be started or the address is refused.
    static bool OpenURL(const std::string& url);
};

inline const bool kApplicationResets = StaticState::Register([] { Application::quitRequested = false; });
