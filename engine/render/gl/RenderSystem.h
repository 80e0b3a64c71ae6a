#pragma once
/// The GL renderer as a world system: each frame it draws every camera of the active scene into
/// an offscreen target at the render scale (shadow map first, overlay cameras on top), applies
/// the post effect into the window and draws the UI over it. It needs a current GL context for
/// its whole life, which the token passed in keeps alive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

class Framebuffer;
class MeshCache;
class TextureCache;
class ShadowPass;
class ScenePass;
class EffectsPass;
class PostPass;
class UiPass;
class InstanceBuffer;
struct RenderStats;
struct SceneFrame;

/// An RGBA picture, rows from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class RenderSystem : public WorldSystem {
public:
    /// `context` keeps the GL context alive until this system is gone.
    RenderSystem(World& world, std::shared_ptr<void> context);
    ~RenderSystem() override;

    void Render() override;
    /// The window's pixels as the last Render left them.
    Picture ReadPixels() const;
    /// Waits until the GL has drawn everything asked of it (benchmarks).
    void Finish() const;

private:
    void DrawCameras(const SceneFrame& frame, float aspect, RenderStats& stats);

    World& world_;
    // Declared first, so it is released last, after every GL object below.
    std::shared_ptr<void> context_;
    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<InstanceBuffer> instances_;
    std::unique_ptr<Framebuffer> target_;
    std::unique_ptr<ShadowPass> shadows_;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<EffectsPass> effects_;
    std::unique_ptr<PostPass> post_;
    std::unique_ptr<UiPass> ui_;
    long long frames_ = 0;
};

/// Writes a picture as PNG; false (and a log line) when the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture);
