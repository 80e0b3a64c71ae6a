#include "WindowLibraries.h"

#include "engine/audio/OpenAlLibrary.h"
#include "engine/backend/SdlLibrary.h"
#include "engine/platform/LazyLibrary.h"
#include "engine/render/gl/EpoxyLibrary.h"
#include "engine/render/gl/FontconfigLibrary.h"
#include "engine/render/gl/StbLibrary.h"

std::jthread PreloadWindowLibraries() {
    // In the order the main thread asks for them: the audio device, the window and its GL calls,
    // the UI's font.
    return std::jthread([] {
        OpenAlLibrary().Open();
        SdlLibrary().Open();
        EpoxyLibrary().Open();
        FontconfigLibrary().Open();
        StbLibrary().Open();
    });
}
