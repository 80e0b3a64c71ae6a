#pragma once
/// The SDL window with its OpenGL 3.3 core context (or an OpenGL ES 3.0 one), or an invisible
/// offscreen surface through SDL's offscreen driver for headless pictures and tests. It keeps
/// Screen and the canvas size current. One window at a time; main thread only.
#include <memory>
#include <string>

struct SDL_Window;

struct WindowOptions {
    std::string title = "Game";
    int width = 1280;
    int height = 720;
    /// No visible window: SDL's offscreen driver (needs no display server).
    bool offscreen = false;
    /// An OpenGL ES 3.0 context instead of desktop 3.3 core, to check the phone subset.
    bool gles = false;
    bool vsync = true;
};

class Window {
public:
    /// Opens the window and makes its context current; null, with the reason in `error`, when
    /// there is no display or no suitable GL.
    static std::shared_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Swap();
    /// Follows Screen::fullScreen (desktop-sized borderless window).
    void ApplyFullScreen();
    /// Reads the drawable size into Screen and Canvas::screenSize.
    void RefreshSize();
    bool offscreen() const { return offscreen_; }
    SDL_Window* handle() const { return window_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool fullScreenApplied_ = false;
    /// The size before full screen, given back on leaving it.
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
};
