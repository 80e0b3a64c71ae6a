#pragma once
/// The frame loop: in a window (events, a frame on the real clock, render, swap, paced to the
/// target frame rate) or headless (no window, no GL; fixed 1/60 s frames as fast as it can).
/// Both stop on Application::Quit, after `frames` frames or after `seconds` of frame time; then
/// behaviours hear that the application lost focus, since quitting is leaving.
#include <memory>
#include <string>

class RenderSystem;
class Window;
class World;

struct LoopOptions {
    bool headless = false;
    /// Stop after this many frames / seconds of frame time; negative: no limit.
    long long frames = -1;
    double seconds = -1.0;
    /// Write the last frame as PNG here when the loop ends (headless runs render it offscreen).
    std::string screenshot;
    std::string title = "Game";
    /// Render through an OpenGL ES 3.0 context instead of desktop 3.3 core.
    bool gles = false;
};

/// Exit code when a window was asked for and no display can be opened.
inline constexpr int kExitNoDisplay = 3;
/// Exit code when the screenshot could not be made or written.
inline constexpr int kExitScreenshotFailed = 4;

/// Runs the world until a stop condition; returns the process exit code (0 when all went well).
int RunLoop(World& world, const LoopOptions& options);

/// Installs the GL renderer for `window` into the world (the renderer keeps the window open).
RenderSystem& InstallRenderSystem(World& world, std::shared_ptr<Window> window);

/// Draws the world's current state once into an offscreen context of Screen's size and writes
/// it as PNG; for headless runs. False (logged) when there is no GL or the file cannot be written.
bool SaveOffscreenScreenshot(World& world, const std::string& path, bool gles = false);
