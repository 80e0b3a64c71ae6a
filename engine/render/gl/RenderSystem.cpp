/*
 * Runs each frame from the gathered scene to the window, and can read the window back as a
 * picture. Render collects a SceneFrame, DrawCameras renders the shadow map and then every camera
 * into `target_`, the post pass carries that to the default framebuffer, and the UI goes on last.
 * The passes share the mesh and texture caches and the instance buffer, and one RenderStats value
 * gathers their figures until Render publishes it.
 */
#include "engine/render/gl/RenderSystem.h"

#include <stb_image_write.h>

#include <cmath>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshBatches.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/UiPass.h"

namespace {
// Released GPU meshes and textures are collected this often.
constexpr long long kSweepEvery = 300;
}  // namespace

// The members create GL objects while they are built, so the context must already be current here.
RenderSystem::RenderSystem(World& world, std::shared_ptr<void> context)
    : world_(world),
      context_(std::move(context)),
      meshes_(std::make_unique<MeshCache>()),
      textures_(std::make_unique<TextureCache>()),
      instances_(std::make_unique<InstanceBuffer>()),
      target_(std::make_unique<Framebuffer>(true)),
      shadows_(std::make_unique<ShadowPass>()),
      scene_(std::make_unique<ScenePass>()),
      effects_(std::make_unique<EffectsPass>()),
      post_(std::make_unique<PostPass>()),
      ui_(std::make_unique<UiPass>()) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null on failure, and a std::string must not be built from null.
    const std::string renderer = name ? name : "";
    // These are the names by which Mesa's software rasterisers report themselves.
    QualitySettings::softwareRenderer = renderer.find("llvmpipe") != std::string::npos ||
                                        renderer.find("softpipe") != std::string::npos ||
                                        renderer.find("swrast") != std::string::npos;
}

// Defined here, where the pass and cache types are complete, because unique_ptr needs that to
// delete them; the header only declares them.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Render() {
    GlDraw::ResetCount();
    RenderStats stats;
    // At least one pixel each way, so a window of zero height cannot cause a division by zero in
    // the aspect.
    int width = std::max(Screen::width, 1), height = std::max(Screen::height, 1);
    float aspect = static_cast<float>(width) / static_cast<float>(height);

    Scene& scene = world_.activeScene();
    SceneFrame frame = SceneFrame::Gather(scene);
    if (frame.cameras.empty()) {
        // Nothing to look through: a cleared window under the UI.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        DrawCameras(frame, aspect, stats);
        post_->Composite(*target_, frame.post, width, height);
    }
    // Both branches end with the default framebuffer bound and the viewport at window size.
    ui_->Draw(scene, width, height, *textures_, stats);

    // Sweeping waits until the drawing is done, because it erases entries that pointers from
    // MeshCache::Get may still refer to during a frame.
    if (++frames_ % kSweepEvery == 0) {
        meshes_->Sweep();
        textures_->Sweep();
    }
    // Read after the UI, so its draws through GlDraw are counted too.
    stats.drawCalls = GlDraw::count();
    RenderStats::lastFrame() = stats;
}

// Needs at least one camera, as it takes the front one for the shadow map; Render checks this
// before the call.
void RenderSystem::DrawCameras(const SceneFrame& frame, float aspect, RenderStats& stats) {
    // One shadow map a frame, fitted to the first camera; the cameras after it share it.
    ShadowInfo shadow = shadows_->Render(frame, *frame.cameras.front(), aspect, *meshes_, *instances_, stats);
    // A render scale of 0.5 turns a 1920 x 1080 window into a 960 x 540 target. Values below 0.1
    // count as 0.1, and those above 1 as 1.
    float scale = std::clamp(Screen::renderScale, 0.1f, 1.0f);
    target_->Ensure(static_cast<int>(std::lround(static_cast<float>(Screen::width) * scale)),
                    static_cast<int>(std::lround(static_cast<float>(Screen::height) * scale)));
    target_->Bind();
    // glClear leaves the depth buffer alone while depth writes are off, so they are switched on
    // first.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // All cameras draw into the same target in list order, and each clears only what its flags ask
    // for. One that clears just the depth keeps the earlier picture and draws over it.
    for (const Camera* camera : frame.cameras) {
        View view = View::ForCamera(*camera, aspect);
        switch (camera->clearFlags) {
            case CameraClearFlags::Skybox:
                glClear(GL_DEPTH_BUFFER_BIT);
                scene_->DrawSky(view, frame);
                break;
            case CameraClearFlags::SolidColor: {
                const Color& c = camera->backgroundColor;
                glClearColor(c.r, c.g, c.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case CameraClearFlags::Depth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        // Meshes need depth writes, whatever state the sky drawing left behind.
        glDepthMask(GL_TRUE);
        scene_->DrawMeshes(*camera, view, frame, shadow, *meshes_, *textures_, *instances_, stats);
        effects_->Draw(*camera, view, frame, stats);
    }
}

void RenderSystem::Finish() const {
    glFinish();
}

Picture RenderSystem::ReadPixels() const {
    Picture p;
    p.width = std::max(Screen::width, 1);
    p.height = std::max(Screen::height, 1);
    std::vector<uint8_t> bottomUp(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // No padding between rows, as the row size of width * 4 used below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, p.width, p.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    p.rgba.resize(bottomUp.size());
    size_t row = static_cast<size_t>(p.width) * 4;
    // GL returns the bottom row first, so the rows are copied in reverse: in a picture 3 high,
    // output row 0 comes from row 2 and row 2 from row 0.
    for (int y = 0; y < p.height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<long>(static_cast<size_t>(p.height - 1 - y) * row), row,
                    p.rgba.begin() + static_cast<long>(static_cast<size_t>(y) * row));
    return p;
}

bool WritePng(const std::string& path, const Picture& picture) {
    // The size is tested before the encoder is called, which reads height rows of width * 4 bytes,
    // so `rgba` must hold that many. It returns zero on failure.
    if (picture.width <= 0 || picture.height <= 0 ||
        !stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4)) {
        Debug::LogError("Cannot write the screenshot " + path);
        return false;
    }
    return true;
}
