#pragma once
// Pictures of the states a test walks, as a player sees them at 1280x720: when the environment
// variable SIDESLIP_SCREENSHOTS names a folder, a renderer on an offscreen GL context joins the
// world and each Take writes <folder>/<state>.png. Otherwise it does nothing, so the tests stay
// headless and fast.
#include <memory>
#include <string>

class World;
class Window;
class RenderSystem;

class Screenshots {
public:
    /// Adds the renderer to `world` when pictures are asked for.
    void Attach(World& world);
    bool enabled() const { return renderer_ != nullptr; }
    /// Draws a frame and writes it under the state's name.
    void Take(World& world, const std::string& state);

private:
    std::string folder_;
    std::shared_ptr<Window> window_;
    RenderSystem* renderer_ = nullptr;
};
