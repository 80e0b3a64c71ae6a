// SDL is opened when a window, an offscreen picture or the gamepads first need it instead of at
// program start: headless runs never touch it, and with the video and audio back ends it pulls
// in it was the largest share of the start-up's loading. These definitions stand in for SDL's
// own and forward to it; without the library every call fails and SDL_GetError tells why, so a
// window that cannot open says so on the usual path.
#include "engine/backend/SdlLibrary.h"

#include <SDL.h>

#include "engine/platform/LazyLibrary.h"

// The single way to the SDL library object: each forward below names it as its first argument, so
// they all work on the same library and the same error text. Code that wants to open SDL itself or
// ask why it failed can use it too, through the header.
LazyLibrary& SdlLibrary() {
    // Built on the first call and not at program start, so no other file's static initialisation
    // can reach it too early. C++ makes this first construction thread-safe, which matters when a
    // window is opened on a thread of its own. The name is the versioned one that the runtime
    // package installs; the plain libSDL2.so usually comes only with the development files.
    static LazyLibrary library("libSDL2-2.0.so.0");
    // A reference to the static, which lives until the program's statics are destroyed; callers
    // never own it.
    return library;
}

// Each line gives the library, the result type, the function, its parameters, the arguments to
// pass on and the result when it cannot be forwarded. That last value has to be one SDL's callers
// already read as failure or nothing: -1 for a status, nullptr for an object, 0 for
// SDL_PollEvent's empty queue, void() where there is no result. SDL_InitSubSystem's -1, for
// example, makes SdlInput::Init log this function's text and return false. Signatures must match
// SDL.h, and a further SDL call in the backend needs its own line.
SIDESLIP_FORWARD(SdlLibrary(), const char*, SDL_GetError, (void), (), SdlLibrary().error().c_str())
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
SIDESLIP_FORWARD(SdlLibrary(), void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())
SIDESLIP_FORWARD(SdlLibrary(), Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)
SIDESLIP_FORWARD(SdlLibrary(), SDL_bool, SDL_SetHintWithPriority,
                 (const char* name, const char* value, SDL_HintPriority priority), (name, value, priority),
                 SDL_FALSE)
SIDESLIP_FORWARD(SdlLibrary(), SDL_bool, SDL_ResetHint, (const char* name), (name), SDL_FALSE)

SIDESLIP_FORWARD(SdlLibrary(), SDL_Window*, SDL_CreateWindow,
                 (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags),
                 nullptr)
SIDESLIP_FORWARD(SdlLibrary(), void, SDL_DestroyWindow, (SDL_Window * window), (window), void())
SIDESLIP_FORWARD(SdlLibrary(), SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id), nullptr)
SIDESLIP_FORWARD(SdlLibrary(), void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h),
                 void())
SIDESLIP_FORWARD(SdlLibrary(), void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h),
                 void())
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags),
                 (window, flags), -1)
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_GetDesktopDisplayMode, (int displayIndex, SDL_DisplayMode* mode),
                 (displayIndex, mode), -1)

SIDESLIP_FORWARD(SdlLibrary(), int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value), -1)
SIDESLIP_FORWARD(SdlLibrary(), SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window), nullptr)
SIDESLIP_FORWARD(SdlLibrary(), void, SDL_GL_DeleteContext, (SDL_GLContext context), (context), void())
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_GL_SetSwapInterval, (int interval), (interval), -1)
SIDESLIP_FORWARD(SdlLibrary(), void, SDL_GL_SwapWindow, (SDL_Window * window), (window), void())
SIDESLIP_FORWARD(SdlLibrary(), void, SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h),
                 (window, w, h), void())

SIDESLIP_FORWARD(SdlLibrary(), int, SDL_PollEvent, (SDL_Event * event), (event), 0)
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_PushEvent, (SDL_Event * event), (event), -1)

SIDESLIP_FORWARD(SdlLibrary(), SDL_GameController*, SDL_GameControllerOpen, (int joystick_index),
                 (joystick_index), nullptr)
SIDESLIP_FORWARD(SdlLibrary(), void, SDL_GameControllerClose, (SDL_GameController * pad), (pad), void())
SIDESLIP_FORWARD(SdlLibrary(), SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController * pad),
                 (pad), nullptr)
SIDESLIP_FORWARD(SdlLibrary(), const char*, SDL_GameControllerName, (SDL_GameController * pad), (pad),
                 nullptr)
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_GameControllerRumble,
                 (SDL_GameController * pad, Uint16 low_frequency_rumble, Uint16 high_frequency_rumble,
                  Uint32 duration_ms),
                 (pad, low_frequency_rumble, high_frequency_rumble, duration_ms), -1)
SIDESLIP_FORWARD(SdlLibrary(), SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick * joystick), (joystick),
                 -1)
SIDESLIP_FORWARD(SdlLibrary(), SDL_JoystickID, SDL_JoystickGetDeviceInstanceID, (int device_index),
                 (device_index), -1)
SIDESLIP_FORWARD(SdlLibrary(), SDL_Joystick*, SDL_JoystickFromInstanceID, (SDL_JoystickID instance_id),
                 (instance_id), nullptr)

// The tests' virtual gamepads.
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_JoystickAttachVirtualEx, (const SDL_VirtualJoystickDesc* desc),
                 (desc), -1)
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_JoystickDetachVirtual, (int device_index), (device_index), -1)
SIDESLIP_FORWARD(SdlLibrary(), int, SDL_JoystickSetVirtualButton,
                 (SDL_Joystick * joystick, int button, Uint8 value), (joystick, button, value), -1)
