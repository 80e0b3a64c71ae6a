// Every pass of the renderer on an OpenGL ES 3.0 context: the shaders build in the phone
// subset, and the picture comes out as it does on desktop GL.
#include <gtest/gtest.h>

#include <cstdlib>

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
#include "engine/util/Random.h"

namespace {
// Builds one scene that gives many parts of the renderer work at once: opaque and transparent
// meshes, a light with shadow casters, particles, a ground trail, bloom, and UI with text and a
// radially filled image. A pass left without an object here would go untested by both tests below,
// so a new pass needs something added for it.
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
    // The sparks preset waits for Play(), and nobody calls it here; without this switch the burst
    // would be missing from the frames drawn.
    sparks.GetComponent<ParticleSystem>()->playOnAwake = true;
    GameObject& mark = s.Create("Mark");
    mark.AddComponent<TrailRenderer>().alignment = TrailAlignment::Ground;
    GameObject& cam = s.Create("Camera");
    cam.transform().SetPosition({0, 4, -6});
    // LookAt works from the current position, so it has to follow SetPosition.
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

// What is kept of a run once its world and window are gone; both members are values and do not
// depend on the context.
struct Drawn {
    Picture picture;
    RenderStats stats;
};

// Five frames of Everything on a fresh offscreen context of the given profile, from the same seed.
Drawn Draw(bool gles) {
    WindowOptions o;
    o.offscreen = true;
    o.gles = gles;
    o.width = 320;
    o.height = 180;
    std::string error;
    std::shared_ptr<Window> window = Window::Open(o, &error);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns Drawn. The next check but one does the early return.
    EXPECT_TRUE(window) << error;
    Drawn out;
    if (!window) return out;
    // Seeded before the world exists, so that both profiles draw the same random numbers for their
    // particles. Without it the two pictures would differ by more than the driver.
    Random::InitState(11);
    {
        // The inner block destroys the world, and the renderer installed in it, while the window
        // still holds the context open.
        World world;
        world.LoadSceneNow("Everything", Everything);
        RenderSystem& renderer = InstallRenderSystem(world, window);
        // Five fixed steps make 5/60, about 0.083 seconds of scene time, the same for either
        // profile whatever the machine's speed.
        for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60.0f);
        out.picture = renderer.ReadPixels();
        out.stats = RenderStats::lastFrame();
    }
    // The screen size is static and outlives this window, so it is set to 1280 x 720 for tests
    // that run later in the same process.
    Screen::width = 1280;
    Screen::height = 720;
    return out;
}

TEST(GlesSubsetTest, EveryPassBuildsAndDrawsOnAnEs3Context) {
    Debug::SetConsoleEnabled(false);
    // Has to be in place before Draw, since shader messages come while the renderer is set up and
    // drawing.
    LogCapture log;
    Drawn es = Draw(true);
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(es.picture.width, 320);
    EXPECT_GT(es.stats.particles, 0);
    EXPECT_GT(es.stats.uiQuads, 3);
    EXPECT_GT(es.stats.shadowCasters, 0);
    // Any captured line fails the test, whatever its level, so even an info message logged during
    // these frames counts.
    for (const LogLine& line : log.lines()) ADD_FAILURE() << line.text;
}

TEST(GlesSubsetTest, BothProfilesDrawTheSamePicture) {
    Drawn core = Draw(false), es = Draw(true);
    ASSERT_EQ(core.picture.rgba.size(), es.picture.rgba.size());
    // Two failed runs would both return empty pictures and compare as equal. This also keeps the
    // divisions below from dividing by zero.
    ASSERT_FALSE(core.picture.rgba.empty());
    // Precision qualifiers and driver paths differ, so a channel may land a step or two apart.
    double total = 0.0;
    size_t far = 0;
    for (size_t i = 0; i < core.picture.rgba.size(); ++i) {
        // The bytes are promoted to int before the subtraction, so 3 - 5 gives -2 and not a
        // wrapped 254.
        int d = std::abs(core.picture.rgba[i] - es.picture.rgba[i]);
        total += d;
        if (d > 16) ++far;
    }
    // The two limits catch different faults. At 320 x 180 there are 230400 channel values: the
    // mean notices a slight shift of the whole picture, the share notices a small area that is far
    // off. If 1% of the values were wrong by 50, the mean would be only 0.5 and pass, but 0.01
    // would exceed 0.005.
    EXPECT_LT(total / static_cast<double>(core.picture.rgba.size()), 1.0);
    EXPECT_LT(static_cast<double>(far) / static_cast<double>(core.picture.rgba.size()), 0.005);
}
}  // namespace
