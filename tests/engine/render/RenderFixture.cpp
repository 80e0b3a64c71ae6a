/*
 * Keeps one offscreen window open for a whole test suite and gives each test a new world with a
 * renderer that draws into it. A test loads a scene with the small builders, calls Frame to step
 * the world and read the picture, then samples colours by pixel or by world point. Window and
 * settings are static and outlive a test, so the constructor puts the settings back before a scene
 * is loaded.
 */
#include "RenderFixture.h"

#include <cstdlib>

#include "engine/backend/GameLoop.h"
#include "engine/backend/Window.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"

std::shared_ptr<Window> RenderFixture::window_;

void RenderFixture::SetUpTestSuite() {
    WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    // The game's own switch: with SIDESLIP_GLES=1 every picture is drawn through OpenGL ES 3.0.
    const char* gles = std::getenv("SIDESLIP_GLES");
    // An unset variable gives null, which must be tested before a std::string is made from it.
    // Only exactly "1" switches.
    o.gles = gles && std::string(gles) == "1";
    std::string error;
    window_ = Window::Open(o, &error);
    ASSERT_TRUE(window_) << error;
}

void RenderFixture::TearDownTestSuite() {
    window_.reset();
}

RenderFixture::RenderFixture() {
    // The fixture is constructed even when the window failed to open; SetUp then reports it.
    if (!window_) return;
    window_->RefreshSize();
    Screen::renderScale = 1.0f;
    QualitySettings::shadows = ShadowQuality::All;
    QualitySettings::shadowResolution = ShadowResolution::Medium;
    QualitySettings::shadowDistance = 65.0f;
    QualitySettings::masterTextureLimit = 0;
    RenderSettings::Reset();
    InstallRenderSystem(world, window_);
}

Picture RenderFixture::Frame() {
    Step();
    return world.GetSystem<RenderSystem>()->ReadPixels();
}

Color RenderFixture::At(const Picture& p, int x, int y) {
    // Points outside the picture read the nearest edge pixel instead of memory beyond the buffer.
    x = std::clamp(x, 0, p.width - 1);
    y = std::clamp(y, 0, p.height - 1);
    // Rows are stored from the top while y counts from the bottom: in a 480 x 270 picture, (0, 0)
    // is row 269, byte 269 * 480 * 4 = 516480.
    const uint8_t* px = &p.rgba[(static_cast<size_t>(p.height - 1 - y) * static_cast<size_t>(p.width) +
                                 static_cast<size_t>(x)) *
                                4];
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

Color RenderFixture::AtWorld(const Picture& p, const Camera& camera, const Vector3& world) {
    Vector3 s = camera.WorldToScreenPoint(world);
    // The depth is dropped, so a point hidden behind something yields the colour of what covers
    // it.
    return At(p, static_cast<int>(s.x), static_cast<int>(s.y));
}

GameObject& RenderFixture::Box(Scene& s, const Vector3& position, const Vector3& size,
                               std::shared_ptr<Material> material, int layer) {
    GameObject& g = s.Create("Box");
    g.layer = layer;
    g.transform().SetPosition(position);
    g.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(Primitives::Box(size));
    g.AddComponent<MeshRenderer>().material = std::move(material);
    return g;
}

Camera& RenderFixture::LookingAt(Scene& s, const Vector3& from, const Vector3& at) {
    GameObject& g = s.Create("Camera");
    g.transform().SetPosition(from);
    g.transform().LookAt(at);
    return g.AddComponent<Camera>();
}

void RenderFixture::Sun(Scene& s, const Vector3& euler) {
    GameObject& g = s.Create("Sun");
    g.transform().SetEulerAngles(euler);
    g.AddComponent<Light>();
}
