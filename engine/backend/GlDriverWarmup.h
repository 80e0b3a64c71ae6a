#pragma once
/// Loads the GL driver while the first scene is built: on a software renderer its libraries are
/// tens of milliseconds of loading and relocation that opening the window would otherwise wait
/// for. The warm-up initialises a display of its own through EGL (opened when needed, so nothing is
/// loaded at program start) and holds it until the window's context holds the driver itself, so
/// the driver is never unloaded in between. Nothing changes when EGL or a driver is missing.
class GlDriverWarmup {
public:
    /// On the main thread, before the loading thread starts: the window will wait for Load.
    static void Expect();
    /// On the loading thread: loads and initialises the driver, then lets a waiting window go on.
    static void Load();
    /// Before the window creates its context: waits for an expected Load (returns at once if none).
    static void Wait();
    /// After the window's context exists: waits, then lets go of the warm-up's display.
    static void Release();
};
