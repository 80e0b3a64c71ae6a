/*
 * Renders a world offscreen and writes its frames as PNG files. Without a folder, or when the
 * window fails to open, renderer_ stays null and Take returns at once.
 */
#include "support/Screenshots.h"

#include <cstdlib>

#include "engine/backend/GameLoop.h"
#include "engine/backend/Window.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/RenderSystem.h"

void Screenshots::Attach(World& world) {
    const char* folder = std::getenv("SIDESLIP_SCREENSHOTS");
    if (!folder || !*folder) return;
    Screen::width = 1280;
    Screen::height = 720;
    WindowOptions options;
    options.offscreen = true;
    std::string error;
    window_ = Window::Open(options, &error);
    if (!window_) {
        Debug::LogError("No offscreen GL for screenshots: " + error);
        return;
    }
    folder_ = folder;
    renderer_ = &InstallRenderSystem(world, window_);
}

void Screenshots::Take(World& world, const std::string& state) {
    if (!renderer_) return;
    // The picture shows a new frame, so each Take also moves the game on by a sixtieth of a
    // second.
    world.Frame(1.0f / 60.0f);
    WritePng(folder_ + "/" + state + ".png", renderer_->ReadPixels());
}
