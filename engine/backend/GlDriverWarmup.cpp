/*
 * Loads the GL driver ahead of the window by initialising a surfaceless EGL display on a second
 * thread. The one State is shared by both threads without a lock: Load writes it, and Release
 * reads it only after Wait has joined the thread. A step that fails in Load leaves the display
 * unset, and Release then has nothing to end.
 */
#include "engine/backend/GlDriverWarmup.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <thread>
#include <type_traits>

#include "engine/platform/LazyLibrary.h"

namespace {
struct State {
    std::thread thread;
    EGLDisplay display = EGL_NO_DISPLAY;
    PFNEGLTERMINATEPROC terminate = nullptr;
};

State& Shared() {
    static State s;
    return s;
}

LazyLibrary& Egl() {
    static LazyLibrary library("libEGL.so.1");
    return library;
}

template <class P>
auto* Function(const char* name) {
    return Egl().Resolve<std::remove_pointer_t<P>>(name);
}

// On the warm-up thread. A display with no window system loads the same driver the window's
// context is about to use.
void Load(State& s) {
    if (!Egl().Open()) return;
    auto* getProc = Function<PFNEGLGETPROCADDRESSPROC>("eglGetProcAddress");
    auto* initialise = Function<PFNEGLINITIALIZEPROC>("eglInitialize");
    auto* terminate = Function<PFNEGLTERMINATEPROC>("eglTerminate");
    if (!getProc || !initialise || !terminate) return;
    // An extension function, so it is asked for through eglGetProcAddress and may be missing.
    auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProc("eglGetPlatformDisplayEXT"));
    if (!platformDisplay) return;
    EGLDisplay display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !initialise(display, &major, &minor)) return;
    // Set together and only after a successful initialise, so a display in State implies a
    // terminate to call.
    s.display = display;
    s.terminate = terminate;
}
}  // namespace

GlDriverWarmup::GlDriverWarmup() {
    State& s = Shared();
    // Assigning to a thread that is still joinable would end the program.
    if (!s.thread.joinable()) s.thread = std::thread([&s] { Load(s); });
}

GlDriverWarmup::~GlDriverWarmup() {
    Release();
}

void GlDriverWarmup::Wait() {
    State& s = Shared();
    if (s.thread.joinable()) s.thread.join();
}

void GlDriverWarmup::Release() {
    Wait();
    State& s = Shared();
    if (s.display != EGL_NO_DISPLAY) s.terminate(s.display);
    // Makes a second Release, such as the destructor's after an explicit one, do nothing.
    s.display = EGL_NO_DISPLAY;
}
