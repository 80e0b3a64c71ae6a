#pragma once
/// Opens a window on a thread of its own while the caller goes on: SDL's video start (the X
/// connection, its input method's compose table), the GL driver's loading and the context's
/// creation are most of what a windowed start waits for before its first frame, and none of it
/// needs the scene that the main thread builds meanwhile. Made and taken on the main thread.
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/Window.h"

class WindowOpening {
public:
    explicit WindowOpening(WindowOptions options);
    /// Waits for the opening; a window never taken is closed.
    ~WindowOpening();
    WindowOpening(const WindowOpening&) = delete;
    WindowOpening& operator=(const WindowOpening&) = delete;

    /// Waits for the window and hands it to the calling thread as Window::Open does: its context
    /// current here, Screen and the canvas size read from it. Null, with the reason in `error`,
    /// when it could not be opened; once taken, null again.
    std::shared_ptr<Window> Take(std::string* error);

private:
    std::shared_ptr<Window> window_;
    std::string error_;
    std::thread thread_;
};
