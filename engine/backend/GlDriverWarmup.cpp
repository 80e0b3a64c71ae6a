#include "engine/backend/GlDriverWarmup.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <condition_variable>
#include <mutex>

#include "engine/platform/LazyLibrary.h"

namespace {
struct State {
    std::mutex mutex;
    std::condition_variable done;
    bool pending = false;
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

// A display with no window system loads the same driver the window's context is about to use.
EGLDisplay InitialiseDisplay(PFNEGLTERMINATEPROC& terminate) {
    if (!Egl().Open()) return EGL_NO_DISPLAY;
    auto* getProc = Egl().Resolve<std::remove_pointer_t<PFNEGLGETPROCADDRESSPROC>>("eglGetProcAddress");
    auto* initialise = Egl().Resolve<std::remove_pointer_t<PFNEGLINITIALIZEPROC>>("eglInitialize");
    terminate = Egl().Resolve<std::remove_pointer_t<PFNEGLTERMINATEPROC>>("eglTerminate");
    if (!getProc || !initialise || !terminate) return EGL_NO_DISPLAY;
    auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProc("eglGetPlatformDisplayEXT"));
    if (!platformDisplay) return EGL_NO_DISPLAY;
    EGLDisplay display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !initialise(display, &major, &minor)) return EGL_NO_DISPLAY;
    return display;
}
}  // namespace

void GlDriverWarmup::Expect() {
    std::lock_guard lock(Shared().mutex);
    Shared().pending = true;
}

void GlDriverWarmup::Load() {
    PFNEGLTERMINATEPROC terminate = nullptr;
    EGLDisplay display = InitialiseDisplay(terminate);
    State& s = Shared();
    {
        std::lock_guard lock(s.mutex);
        s.display = display;
        s.terminate = terminate;
        s.pending = false;
    }
    s.done.notify_all();
}

void GlDriverWarmup::Wait() {
    State& s = Shared();
    std::unique_lock lock(s.mutex);
    s.done.wait(lock, [&] { return !s.pending; });
}

void GlDriverWarmup::Release() {
    Wait();
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (s.display != EGL_NO_DISPLAY) s.terminate(s.display);
    s.display = EGL_NO_DISPLAY;
}
