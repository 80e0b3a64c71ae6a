// Every pass of the renderer on an OpenGL ES 3.0 context: the shaders build in the phone
// subset and the picture comes out.
#include <gtest/gtest.h>

#include "engine/backend/GameLoop.h"
#include "engine/backend/Window.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
void Everything(Scene& s) {
    GameObject& ground = s.Create("Ground");
    ground.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(Primitives::Plane(20, 20));
    ground.AddComponent<MeshRenderer>().material = std::make_shared<Material>(Color::green);
    GameObject& box = s.Create("Box");
    box.transform().SetPosition({0, 1, 0});
    box.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(Primitives::Box({1, 1, 1}));
    auto glass = std::make_shared<Material>(Color(1, 1, 1, 0.5f));
    glass->transparent = true;
    box.AddComponent<MeshRenderer>().material = glass;
    s.Create("Sun").AddComponent<Light>().transform().SetEulerAngles({50, 30, 0});
    GameObject& smoke = s.Create("Smoke");
    ParticlePresets::Smoke(smoke.AddComponent<ParticleSystem>());
    GameObject& sparks = s.Create("Sparks");
    ParticlePresets::Sparks(sparks.AddComponent<ParticleSystem>());
    sparks.GetComponent<ParticleSystem>()->playOnAwake = true;
    GameObject& mark = s.Create("Mark");
    mark.AddComponent<TrailRenderer>().alignment = TrailAlignment::Ground;
    GameObject& cam = s.Create("Camera");
    cam.transform().SetPosition({0, 4, -6});
    cam.transform().LookAt({0, 0, 0});
    cam.AddComponent<Camera>();
    cam.AddComponent<PostEffect>().bloom = true;
    GameObject& canvas = s.Create("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    canvas.AddComponent<Canvas>();
    GameObject& label = s.Create("Label", &canvas.transform());
    label.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0, 0}, {600, 120});
    label.AddComponent<Text>().text = "ES 3.0";
    GameObject& bar = s.Create("Bar", &canvas.transform());
    bar.AddComponent<RectTransform>().Set({0.5f, 0.1f}, {0, 0}, {600, 40});
    bar.AddComponent<Image>().fillMethod = FillMethod::Radial360;
}

TEST(GlesSubsetTest, EveryPassBuildsAndDrawsOnAnEs3Context) {
    WindowOptions o;
    o.offscreen = true;
    o.gles = true;
    o.width = 320;
    o.height = 180;
    std::string error;
    std::shared_ptr<Window> window = Window::Open(o, &error);
    ASSERT_TRUE(window) << error;
    Debug::SetConsoleEnabled(false);
    LogCapture log;
    {
        World world;
        world.LoadSceneNow("Everything", Everything);
        RenderSystem& renderer = InstallRenderSystem(world, window);
        for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60.0f);
        Picture p = renderer.ReadPixels();
        EXPECT_EQ(p.width, 320);
        const RenderStats& stats = RenderStats::lastFrame();
        EXPECT_GT(stats.particles, 0);
        EXPECT_GT(stats.uiQuads, 3);
        EXPECT_GT(stats.shadowCasters, 0);
    }
    Debug::SetConsoleEnabled(true);
    for (const LogLine& line : log.lines()) ADD_FAILURE() << line.text;
    Screen::width = 1280;
    Screen::height = 720;
}
}  // namespace
