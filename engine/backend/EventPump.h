#pragma once
/// The window's events, taken once a frame before the world runs: quit requests, size and
/// full-screen changes (F11), focus and pause go to the application and the world's behaviours;
/// every event also goes to the input layer.
union SDL_Event;
class Window;
class World;

namespace EventPump {
void Pump(World& world, Window& window);
/// One event (the pump's step; tests feed events through it).
void Handle(World& world, Window& window, const SDL_Event& event);
}  // namespace EventPump
