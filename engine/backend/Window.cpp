#include "engine/backend/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/backend/GlDriverWarmup.h"
#include "engine/core/Debug.h"
#include "engine/platform/LazyLibrary.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/EpoxyLibrary.h"
#include "engine/ui/Canvas.h"

namespace {
bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}
}  // namespace

std::shared_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Without a display SDL tries every driver and prints its own noise; say it once instead.
    if (!options.offscreen && !HasDisplay())
        return fail("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    // Every GL call goes through libepoxy: without it a context would be of no use.
    if (!EpoxyLibrary().Open()) return fail("no OpenGL: " + EpoxyLibrary().error());
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene draws into a target of its own with its own depth; the window only receives the
    // composite and the UI, so a depth buffer there would be a full-screen buffer never read.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    std::shared_ptr<Window> w(new Window());
    w->offscreen_ = options.offscreen;
    // Creating the window loads the GL driver: never at the same time as the warm-up does.
    GlDriverWarmup::Wait();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(why);
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        std::string why = std::string("no OpenGL ") + (options.gles ? "ES 3.0" : "3.3 core") +
                          " context: " + SDL_GetError();
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(why);
    }
    GlDriverWarmup::Release();
    if (!options.offscreen && SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Debug::Log("No vsync here; the loop paces the frames itself");
    SDL_DisplayMode mode;
    if (!options.offscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0)
        Screen::currentResolution = {mode.w, mode.h};
    else
        Screen::currentResolution = {options.width, options.height};
    w->RefreshSize();
    w->ApplyFullScreen();
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::ApplyFullScreen() {
    if (offscreen_ || Screen::fullScreen == fullScreenApplied_) return;
    fullScreenApplied_ = Screen::fullScreen;
    if (Screen::fullScreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, Screen::fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // SDL takes the desktop size as the window's at once, and on leaving waits for the window
    // system to say the old size again; without a window manager the window never changed, no
    // word comes, and the picture stayed laid out (and cropped) for the desktop. Setting the
    // size ourselves makes SDL report it.
    if (!Screen::fullScreen && windowedWidth_ > 0)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    RefreshSize();
}

void Window::RefreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised
    Screen::width = w;
    Screen::height = h;
    Canvas::screenSize = Canvas::SizeFor(w, h);
}
