/*
 * Drains SDL's event queue and passes each event first to the application, window or world where
 * it concerns them, then to SdlInput. Handle does one event and Pump repeats it until the queue is
 * empty, so behaviours hear of focus and pause changes before the frame runs.
 */
#include "engine/backend/EventPump.h"

#include <SDL.h>

#include "engine/backend/SdlInput.h"
#include "engine/backend/Window.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace {
bool paused = false;

// Minimizing and going to the background can both report a pause; comparing with the flag tells
// the world once per change. The flag belongs to the process, not to a world.
void SetPaused(World& world, bool value) {
    if (paused == value) return;
    paused = value;
    world.SendApplicationPause(value);
}

void HandleWindowEvent(World& world, Window& window, const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window.RefreshSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world.SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(world, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(world, false);
            break;
        default:
            break;
    }
}
}  // namespace

namespace EventPump {
void Handle(World& world, Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(world, window, event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(world, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(world, false);
            break;
        case SDL_KEYDOWN:
            // Holding the key sends repeated key-downs, which would flip the mode back and forth.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                Screen::fullScreen = !Screen::fullScreen;
                window.ApplyFullScreen();
            }
            break;
        default:
            break;
    }
    // Reached by handled events too, F11 included.
    SdlInput::ProcessEvent(event);
}

void Pump(World& world, Window& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(world, window, event);
}
}  // namespace EventPump
