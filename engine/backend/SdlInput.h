#pragma once
/// The SDL side of input: the window's event pump hands every event here, and this feeds
/// `Input::state()`. Only this file's source includes SDL.
union SDL_Event;

namespace SdlInput {
/// Starts SDL's game controller support (call after SDL_Init); pads already plugged in
/// arrive as events. False, logged, when the subsystem is missing: keyboard, mouse and touch
/// still work.
bool Init();
/// Closes the open pads and the subsystem.
void Shutdown();
/// Call for every event the window pumps, before the frame runs.
void ProcessEvent(const SDL_Event& event);
}  // namespace SdlInput
