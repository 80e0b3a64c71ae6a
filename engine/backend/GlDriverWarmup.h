#pragma once
/// Loads the GL driver while the first scene is built: on a software renderer its libraries are
/// tens of milliseconds of loading and relocation that opening the window would otherwise wait
/// for. A thread of its own initialises a display through EGL (opened when needed, so nothing is
/// loaded at program start) and holds it until the window's context holds the driver itself, so
/// the driver is never unloaded in between. Nothing changes when EGL or a driver is missing.
/// For the main thread; one warm-up at a time.
class GlDriverWarmup {
public:
    /// Starts the warm-up. Best once the start-up's other libraries are loaded: loading blocks
    /// every other thread's loading and symbol look-ups.
    GlDriverWarmup();
    /// Waits for it: a thread still loading at exit would race the libraries' own teardown.
    ~GlDriverWarmup();
    GlDriverWarmup(const GlDriverWarmup&) = delete;
    GlDriverWarmup& operator=(const GlDriverWarmup&) = delete;

    /// Before the window creates its context: waits for a running warm-up (at once if none).
    static void Wait();
    /// After the window's context exists: waits, then lets go of the warm-up's display.
    static void Release();
};
