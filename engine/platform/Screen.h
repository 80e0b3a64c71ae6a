#pragma once
/// The window as game code sees it. The presentation layer keeps these current; headless runs
/// keep the 1280x720 defaults.
class Screen {
public:
    /// Window size in pixels.
    static inline int width = 1280;
    static inline int height = 720;
    /// Share of the window size that the 3D scene renders at (the resolution setting), 0.25 to 1.
    static inline float renderScale = 1.0f;
    static inline bool fullScreen = false;
    /// Frames per second the loop aims for (vsync permitting); 30 or 60 in this game.
    static inline int targetFrameRate = 60;
};
