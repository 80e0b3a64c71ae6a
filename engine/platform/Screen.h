#pragma once
/// The window as game code sees it. The presentation layer keeps these current; headless runs
/// keep the 1280x720 defaults.
#include <algorithm>

#include "engine/core/StaticState.h"

struct Resolution {
    int width = 0;
    int height = 0;
};

class Screen {
public:
    /// Window size in pixels.
    static inline int width = 1280;
    static inline int height = 720;
    /// The display's own mode (the desktop size); the window's size when there is no display.
    static inline Resolution currentResolution{1280, 720};
    /// Share of the window size that the 3D scene renders at (the resolution setting), 0.25 to 1;
    /// the picture is scaled up to the window.
    static inline float renderScale = 1.0f;
    /// The window fills the display; F11 toggles it, and the window follows changes made here.
    static inline bool fullScreen = false;
    /// Frames per second the loop aims for (vsync permitting); 30 or 60 in this game.
    static inline int targetFrameRate = 60;

    /// Renders the scene at `w` x `h` pixels of the display's own size: on the desktop the
    /// window keeps its size and mode, and the render scale becomes the smaller of the two ratios.
    static void SetResolution(int w, int h) {
        if (currentResolution.width <= 0 || currentResolution.height <= 0) return;
        float sx = static_cast<float>(w) / static_cast<float>(currentResolution.width);
        float sy = static_cast<float>(h) / static_cast<float>(currentResolution.height);
        renderScale = std::clamp(std::min(sx, sy), 0.25f, 1.0f);
    }
};

inline const bool kScreenResets = StaticState::Register([] {
    Screen::width = 1280;
    Screen::height = 720;
    Screen::currentResolution = {1280, 720};
    Screen::renderScale = 1.0f;
    Screen::fullScreen = false;
    Screen::targetFrameRate = 60;
});
