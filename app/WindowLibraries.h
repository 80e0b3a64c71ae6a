#pragma once
// A windowed run's libraries (OpenAL, SDL, epoxy, fontconfig, stb), opened on a thread of their
// own while the profile opens and the first scene is built, instead of on the main thread at their
// first call. The GL driver has a warm-up of its own (GlDriverWarmup), started later.
#include <thread>

/// The thread ends once they are loaded (or found missing); destroying the handle waits for it.
std::jthread PreloadWindowLibraries();
