/*
 * Builds a demo scene in two passes that share one ShowcaseHud: BuildWorld makes the props, the
 * car, the light and two cameras, and BuildUi makes the panels, the slider and the buttons. Each
 * pass stores pointers to its live parts in the ShowcaseHud, which then refreshes them every frame
 * and turns the sun when the slider moves. ShowcaseDriver moves the car on its own and switches
 * the smoke and skid marks. BuildWorld has to run first, since the bloom button needs the post
 * effect it returns.
 */
#include "content/scenes/Showcase.h"

#include <memory>

#include <fmt/format.h>

#include "content/Layers.h"
#include "content/kit/UiBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {
// The radius of the car's path. The track surface, the infield and the cones are sized from it: at
// 7.0 the outer disc reaches 9.2, the infield 5.0 and the cones stand at 9.6, so a new value moves
// them together. The crates, ramp, wall and trees have fixed positions and do not follow.
constexpr float kRingRadius = 7.0f;
// The see-through dark backing of the UI panels.
constexpr Color kPlate{0.05f, 0.08f, 0.12f, 0.58f};

// A glow of 0 means no glow: the emission keeps the material's default. Each call makes a new
// material, so parts that should share one have to pass the same pointer around.
std::shared_ptr<Material> Paint(uint32_t hex, uint32_t glow = 0) {
    auto m = std::make_shared<Material>(Color::Hex(hex));
    if (glow) m->emission = Color::Hex(glow);
    return m;
}

// Position and angles are local to the parent, which makes them world values when there is no
// parent. The mesh is moved into a new shared object on each call, so two calls never share a
// mesh; use Copy for repeats.
GameObject& Solid(Scene& scene, std::string name, Mesh mesh, std::shared_ptr<Material> material,
                  Vector3 position, Vector3 euler = Vec3::zero, Transform* parent = nullptr) {
    GameObject& g = scene.Create(std::move(name), parent);
    g.transform().SetLocalPosition(position);
    g.transform().SetLocalEulerAngles(euler);
    g.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(std::move(mesh));
    g.AddComponent<MeshRenderer>().material = std::move(material);
    return g;
}

// Shares one mesh and material between copies, so they draw as one batch.
GameObject& Copy(Scene& scene, std::string name, const GameObject& of, Vector3 position,
                 Vector3 euler = Vec3::zero) {
    // The source must already have a MeshFilter and a MeshRenderer, because both are dereferenced
    // unchecked. Only the mesh and material carry over: scale, layer and the castShadows flag of
    // the source are not copied, and the position is in world space.
    GameObject& g = scene.Create(std::move(name));
    g.transform().SetPosition(position);
    g.transform().SetEulerAngles(euler);
    g.AddComponent<MeshFilter>().mesh = of.GetComponent<MeshFilter>()->mesh;
    g.AddComponent<MeshRenderer>().material = of.GetComponent<MeshRenderer>()->material;
    return g;
}

// Laps the ring, sliding (smoke, skid marks) for a few seconds, then gripping for a while.
class ShowcaseDriver : public Behaviour {
public:
    // Filled by BuildWorld with one emitter and one trail for each rear wheel. Update dereferences
    // the entries without a check, so they must live as long as the driver.
    std::vector<Ref<ParticleSystem>> smoke;
    std::vector<Ref<TrailRenderer>> marks;
    float speed = 0.55f;  // radians a second

protected:
    void Update() override {
        // The angle is in radians and is never wrapped, which sine and cosine allow. At 0.55
        // radians a second a lap takes about 11.4 seconds.
        angle_ += speed * Time::deltaTime;
        // A five-second cycle on the game clock: 3.2 seconds of sliding, then 1.8 of grip. At 11
        // seconds the remainder is 1.0 and the car slides; at 14 seconds it is 4.0 and the car
        // grips.
        bool drifting = std::fmod(Time::time, 5.0) < 3.2;
        // Eases the slip angle towards 28 degrees or back to 0, so that the body swings instead of
        // snapping. At 60 frames a second the weight is 0.05, so the first sliding frame turns the
        // car by 1.4 degrees.
        float slip = Mathf::Lerp(slip_, drifting ? 28.0f : 0.0f, 3.0f * Time::deltaTime);
        slip_ = slip;
        Vector3 at{std::sin(angle_) * kRingRadius, 0.0f, std::cos(angle_) * kRingRadius};
        // The car faces along the tangent of the circle. At angle 0 it stands at +z and moves
        // towards +x, which is a heading of 90 degrees, hence the offset. The slip is added on
        // top, so it turns the body without changing the path.
        float heading = angle_ * Mathf::Rad2Deg + 90.0f;
        transform().SetPositionAndRotation(at, Quat::Euler(0.0f, heading + slip, 0.0f));
        for (auto& s : smoke) drifting ? s->Play() : s->Stop();
        for (auto& m : marks) m->emitting = drifting;
    }

private:
    float angle_ = 0.6f;
    float slip_ = 0.0f;
};

// The UI's live parts and the spinning gem.
class ShowcaseHud : public Behaviour {
public:
    // BuildWorld sets gem, light and sparks; BuildUi sets stats, gauge, sun and knob. Start and
    // Update use them without null checks, so each one must be set before this behaviour first
    // runs.
    Ref<Text> stats;
    Ref<Image> gauge;
    Ref<Slider> sun;
    Ref<RectTransform> knob;
    Ref<Transform> gem;
    Ref<Light> light;
    Ref<ParticleSystem> sparks;

protected:
    void Start() override {
        // BuildUi sets the slider's value without notifying, and before this listener exists, so
        // the direct AimSun call below is what gives the light its first direction.
        sun->onValueChanged.AddListener([this](float) { AimSun(); });
        AimSun();
    }
    void Update() override {
        // A running average that takes a tenth of each new reading, so the number stays legible.
        // From 60, a single frame of 0.05 seconds (20 fps) moves it to 56. A zero frame time
        // counts as 0 fps, which avoids a division by zero.
        fps_ =
            Mathf::Lerp(fps_, Time::unscaledDeltaTime > 0.0f ? 1.0f / Time::unscaledDeltaTime : 0.0f, 0.1f);
        const RenderStats& r = RenderStats::lastFrame();
        stats->text = fmt::format("{:.0f} fps   {} draw calls   {} meshes", fps_, r.drawCalls, r.meshesDrawn);
        // Swings between 0.05 and 0.95, so the ring is never quite empty or quite full. It is
        // driven by the clock alone and measures nothing.
        gauge->fillAmount = 0.5f + 0.45f * std::sin(static_cast<float>(Time::time) * 0.9f);
        // The knob is placed by its anchors, as a fraction of the track's width, so it needs no
        // pixel sizes. The starting value 48 on the range 15 to 80 gives 33 / 65, about 0.51.
        knob->anchorMin.x = knob->anchorMax.x = sun->normalizedValue();
        gem->Rotate(Vector3(0.0f, 90.0f * Time::deltaTime, 0.0f), Space::World);
        // Fires a burst about every 1.6 seconds. Several frames can fall into the 0.05-second
        // window, and the isPlaying test keeps them from restarting a burst that is still running;
        // a frame longer than the window can miss one.
        if (!sparks->isPlaying() && std::fmod(Time::time, 1.6) < 0.05) sparks->Play();
    }

private:
    // The slider's value is used directly as the light's pitch in degrees, with the yaw fixed at
    // -35. The slider's limits are therefore the limits of the sun's height.
    void AimSun() { light->transform().SetEulerAngles({sun->value(), -35.0f, 0.0f}); }
    float fps_ = 60.0f;
};

// Returns the main camera's post effect, which the UI switches.
PostEffect& BuildWorld(Scene& scene, ShowcaseHud& hud) {
    // These settings are shared, not owned by the scene, so they are reset first; resetting after
    // the fog distances are written would undo them.
    RenderSettings::Reset();
    RenderSettings::current().fogStartDistance = 35.0f;
    RenderSettings::current().fogEndDistance = 170.0f;
    // The flat ground only receives shadows: drawing it into the shadow map would cost much and add nothing.
    for (GameObject* flat :
         {&Solid(scene, "Ground", Primitives::Plane(400.0f, 400.0f, 16, Color::Hex(0x7dbb5a)),
                 Paint(0xffffff), Vec3::zero),
          &Solid(scene, "Ring", Primitives::Cylinder(kRingRadius + 2.2f, 0.04f, 40), Paint(0x4a4f57),
                 {0, 0.02f, 0}),
          &Solid(scene, "Infield", Primitives::Cylinder(kRingRadius - 2.0f, 0.06f, 32), Paint(0x8fcf62),
                 {0, 0.03f, 0})}) {
        // The discs are stacked so that no two top faces share a height: the ground lies at 0, the
        // ring's top at 0.04 and the infield's at 0.06. The infield covers the middle of the ring
        // disc and leaves a track from radius 5.0 to 9.2.
        flat->layer = kGroundLayer;
        flat->GetComponent<MeshRenderer>()->castShadows = false;
    }

    GameObject& cone =
        Solid(scene, "Cone", Primitives::Cylinder(0.25f, 0.7f, 8), Paint(0xff7a1a), {0, 0.35f, 0});
    cone.transform().SetPosition({kRingRadius + 2.6f, 0.35f, 0.0f});
    // Starts at 1 because the original cone is the tenth. It stands on the x axis, a quarter turn
    // round (1.57), between the copies at 1.24 and 1.86.
    for (int i = 1; i < 10; ++i) {
        float a = static_cast<float>(i) * 0.62f;
        Copy(scene, "Cone", cone,
             {std::sin(a) * (kRingRadius + 2.6f), 0.35f, std::cos(a) * (kRingRadius + 2.6f)});
    }
    GameObject& crate =
        Solid(scene, "Crate", Primitives::Box({1.2f, 1.2f, 1.2f}), Paint(0xc8914a), {-3.0f, 0.6f, 1.0f});
    crate.transform().SetEulerAngles({0, 20, 0});
    Copy(scene, "Crate", crate, {-1.6f, 0.6f, 1.8f}, {0, -10, 0});
    // Rests on the two crates below: their tops are at 1.2, and half a crate more puts this centre
    // at 1.8.
    Copy(scene, "Crate", crate, {-2.4f, 1.8f, 1.4f}, {0, 35, 0});
    Solid(scene, "Ramp", Primitives::Box({3.0f, 0.3f, 4.0f}), Paint(0x6f86a8), {3.0f, 0.5f, 2.0f},
          {-14, 0, 0});
    Solid(scene, "Wall", Primitives::Box({0.6f, 2.6f, 9.0f}), Paint(0xd94f4f), {-11.5f, 1.3f, 6.0f},
          {0, 25, 0});

    GameObject& trunk =
        Solid(scene, "Trunk", Primitives::Cylinder(0.25f, 2.0f, 6), Paint(0x7a5234), {0, 1.0f, 0});
    GameObject& crown = Solid(scene, "Crown", Primitives::Sphere(1.4f, 7, 5), Paint(0x3f8f3a), {0, 2.8f, 0});
    GameObject& rock = Solid(scene, "Rock", Primitives::Sphere(0.9f, 6, 4), Paint(0x9a9a92), {0, 0.3f, 0});
    // The originals were built at the origin and are moved out here to serve as the first tree and
    // rock, so no spare template is left in the middle of the scene.
    trunk.transform().SetPosition({-8.0f, 1.0f, 14.0f});
    crown.transform().SetPosition({-8.0f, 2.8f, 14.0f});
    rock.transform().SetPosition({9.0f, 0.3f, 12.0f});
    const Vector3 trees[] = {{-3, 0, 18}, {4, 0, 20},   {12, 0, 15}, {-15, 0, 10},
                             {16, 0, 6},  {-13, 0, 22}, {8, 0, 26}};
    for (const Vector3& t : trees) {
        Copy(scene, "Trunk", trunk, t + Vector3(0, 1.0f, 0));
        // The turn is taken from the tree's x, so the coarse crowns show different facets: x = -3
        // gives -60 degrees and x = 4 gives 80.
        Copy(scene, "Crown", crown, t + Vector3(0, 2.8f, 0), {0, t.x * 20.0f, 0});
    }
    Copy(scene, "Rock", rock, {-12.0f, 0.3f, 2.0f}, {0, 40, 0});
    Copy(scene, "Rock", rock, {13.0f, 0.2f, -2.0f}, {20, 10, 0});

    // The car: a body, a cabin, four wheels and glowing lights; smoke and marks at the rear wheels.
    GameObject& car = scene.Create("Car");
    car.layer = kCarLayer;
    auto& driver = car.AddComponent<ShowcaseDriver>();
    // Parent of the car's parts. Their positions are local to it, so ShowcaseDriver moves the
    // whole car by setting this one transform.
    Transform* body = &car.transform();
    Solid(scene, "Body", Primitives::Box({1.8f, 0.55f, 4.0f}), Paint(0xe23b3b), {0, 0.6f, 0}, Vec3::zero,
          body);
    Solid(scene, "Cabin", Primitives::Box({1.5f, 0.5f, 2.0f}), Paint(0x30343c), {0, 1.1f, -0.3f}, Vec3::zero,
          body);
    Solid(scene, "Lights", Primitives::Box({1.4f, 0.15f, 0.05f}), Paint(0xfff2b0, 0xffe27a), {0, 0.7f, 2.02f},
          Vec3::zero, body);
    // One mesh and one material serve the four wheels. The dark colour is in the mesh, and the
    // material is plain white.
    auto tyre = std::make_shared<Mesh>(Primitives::Cylinder(0.38f, 0.3f, 10, Color::Hex(0x222222)));
    auto rubber = Paint(0xffffff);
    for (float x : {-0.95f, 0.95f})
        for (float z : {-1.3f, 1.3f}) {
            GameObject& w = scene.Create("Wheel", body);
            w.transform().SetLocalPosition({x, 0.38f, z});
            // The cylinder stands upright by default; the quarter roll lays its axis across the
            // car as an axle. The centre height equals the 0.38 radius, so the tyre just touches
            // height 0.
            w.transform().SetLocalEulerAngles({0, 0, 90});
            w.AddComponent<MeshFilter>().mesh = tyre;
            w.AddComponent<MeshRenderer>().material = rubber;
        }
    for (float x : {-0.95f, 0.95f}) {
        GameObject& smoke = scene.Create("Smoke", body);
        smoke.transform().SetLocalPosition({x, 0.2f, -1.5f});
        // Half a turn points the emitter behind the car, and the negative pitch tips it upwards.
        smoke.transform().SetLocalEulerAngles({-25, 180, 0});
        auto& ps = smoke.AddComponent<ParticleSystem>();
        ParticlePresets::Smoke(ps);
        driver.smoke.push_back(&ps);
        GameObject& mark = scene.Create("Skid Mark", body);
        mark.transform().SetLocalPosition({x, 0.03f, -1.3f});
        auto& trail = mark.AddComponent<TrailRenderer>();
        trail.alignment = TrailAlignment::Ground;
        trail.time = 6.0f;
        trail.startWidth = trail.endWidth = 0.28f;
        trail.minVertexDistance = 0.25f;
        trail.colorGradient.colorKeys = {{Color::Hex(0x1c1c1c), 0.0f}, {Color::Hex(0x1c1c1c), 1.0f}};
        // The colour stays the same along the trail and only the opacity changes, from 0.75 to
        // nothing, so a mark fades out instead of ending in a hard edge.
        trail.colorGradient.alphaKeys = {{0.75f, 0.0f}, {0.0f, 1.0f}};
        driver.marks.push_back(&trail);
    }

    GameObject& sparks = scene.Create("Sparks");
    sparks.transform().SetPosition({-11.0f, 0.6f, 4.0f});
    ParticlePresets::Sparks(sparks.AddComponent<ParticleSystem>());
    hud.sparks = sparks.GetComponent<ParticleSystem>();

    // The gem sits behind the wall from the camera, on the overlay layer, so it shows on top.
    GameObject& gem =
        Solid(scene, "Gem", Primitives::Sphere(0.7f, 6, 3), Paint(0x4fd8ff, 0x2a9fd0), {-12.1f, 1.1f, 7.1f});
    gem.layer = kTopLayer;
    gem.transform().SetLocalScale({1.0f, 1.5f, 1.0f});
    hud.gem = &gem.transform();

    // No direction is set here; ShowcaseHud::Start aims the light from the slider.
    GameObject& sun = scene.Create("Sun");
    auto& light = sun.AddComponent<Light>();
    light.color = Color::Hex(0xfff1dc);
    light.intensity = 1.0f;
    hud.light = &light;

    GameObject& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0.0f, 8.5f, -15.5f});
    cam.transform().LookAt({0.0f, 0.5f, 2.5f});
    auto& main = cam.AddComponent<Camera>();
    // Leaves out the overlay layer, which the second camera draws. Without this the gem would be
    // drawn by both cameras.
    main.cullingMask = ~(1 << kTopLayer);
    auto& post = cam.AddComponent<PostEffect>();
    post.bloom = true;

    GameObject& overlay = scene.Create("Visuals Camera", &cam.transform());
    auto& top = overlay.AddComponent<Camera>();
    // Draws after the main camera and clears depth but not colour: the finished picture stays,
    // while the wall's depth no longer hides the gem. As a child with no offset of its own, this
    // camera shares the main camera's view.
    top.depth = 1.0f;
    top.clearFlags = CameraClearFlags::Depth;
    top.cullingMask = 1 << kTopLayer;
    return post;
}

// Builds the widgets and leaves in hud the ones that change at run time. The post effect must
// already have bloom on, because the button's first caption says so.
void BuildUi(Scene& scene, ShowcaseHud& hud, PostEffect& post) {
    UiNode canvas = MakeCanvas(scene, "HUD");
    UiNode heading = canvas.Child("Heading").At({0, 1}, {24, -24}, {720, 104}, {0, 1});
    heading.Box(kPlate, 16.0f).raycastTarget = false;
    heading.Child("Title")
        .At({0, 1}, {20, -8}, {600, 56}, {0, 1})
        .Label("Sideslip", 44, Color::white, TextAnchor::MiddleLeft, true);
    heading.Child("Subtitle")
        .At({0, 0}, {22, 10}, {680, 34}, {0, 0})
        .Label("low-poly  ·  flat shading  ·  soft shadows  ·  fog  ·  bloom", 22, Color(1, 1, 1, 0.85f),
               TextAnchor::MiddleLeft);
    UiNode statsBox = canvas.Child("Stats").At({1, 1}, {-24, -24}, {430, 46}, {1, 1});
    statsBox.Box(kPlate, 12.0f);
    hud.stats = &statsBox.Child("Text").Fill(10).Label("", 22, Color::Hex(0xd6f0ff), TextAnchor::MiddleRight);

    UiNode gaugeBack = canvas.Child("Gauge").At({1, 1}, {-70, -130}, {92, 92});
    // Each corner radius is half the side, which makes circles: 92 wide with radius 46, 80 with 40
    // after an inset of 6, and 52 with 26 after an inset of 20. The hub hides the middle of the
    // fill and leaves a ring 14 wide.
    gaugeBack.Box(kPlate, 46.0f).raycastTarget = false;
    Image& gauge = gaugeBack.Child("Fill").Fill(6).Box(Color::Hex(0xffc531), 40.0f);
    gauge.fillMethod = FillMethod::Radial360;
    gauge.raycastTarget = false;
    hud.gauge = &gauge;
    gaugeBack.Child("Hub").Fill(20).Box(Color::Hex(0x1b2430), 26.0f).raycastTarget = false;

    UiNode panel = canvas.Child("Sun Panel").At({0, 0}, {24, 24}, {420, 110}, {0, 0});
    panel.Box(kPlate, 16.0f).raycastTarget = false;
    panel.Child("Label")
        .At({0, 1}, {20, -10}, {380, 36}, {0, 1})
        .Label("Sun height", 24, Color::white, TextAnchor::MiddleLeft);
    UiNode track = panel.Child("Slider").At({0.5f, 0}, {0, 30}, {370, 18}, {0.5f, 0});
    track.Box(Color(1, 1, 1, 0.25f), 9.0f);
    Image& fill = track.Child("Fill").Fill().Box(Color::Hex(0xffb347), 9.0f);
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    UiNode knob = track.Child("Knob").At({0, 0.5f}, {0, 0}, {30, 30});
    knob.Box(Color::white, 15.0f).raycastTarget = false;
    // The Slider sits on the track, so the fill and the knob above it have raycastTarget off and
    // let the pointer through to it.
    Slider& slider = track.object().AddComponent<Slider>();
    slider.minValue = 15.0f;
    slider.maxValue = 80.0f;
    slider.fillImage = &fill;
    slider.SetValueWithoutNotify(48.0f);
    hud.sun = &slider;
    hud.knob = &knob.rect();

    Ref<PostEffect> effect(&post);
    UiNode bloom = canvas.Child("Bloom Button").At({1, 0}, {-24, 24}, {220, 76}, {1, 0});
    Button& bloomButton = bloom.ButtonWith("Bloom: on", Color::Hex(0x2f7fd0));
    // Relies on ButtonWith making the caption the button's first child; another child in front of
    // it would break this lookup.
    Ref<Text> bloomLabel = bloom.object().GetChild(0)->GetComponent<Text>();
    bloomButton.onClick.AddListener([effect, bloomLabel] {
        effect->bloom = !effect->bloom;
        bloomLabel->text = effect->bloom ? "Bloom: on" : "Bloom: off";
    });
    UiNode shadows = canvas.Child("Shadow Button").At({1, 0}, {-264, 24}, {220, 76}, {1, 0});
    Button& shadowButton = shadows.ButtonWith("Shadows: on", Color::Hex(0x3aa35b));
    Ref<Text> shadowLabel = shadows.object().GetChild(0)->GetComponent<Text>();
    shadowButton.onClick.AddListener([shadowLabel] {
        // Holds the state to switch to, not the present one: true when shadows are disabled now.
        // Any setting other than Disable counts as on and is switched off.
        bool on = QualitySettings::shadows == ShadowQuality::Disable;
        QualitySettings::shadows = on ? ShadowQuality::All : ShadowQuality::Disable;
        shadowLabel->text = on ? "Shadows: on" : "Shadows: off";
    });
}

void Build(Scene& scene) {
    RegisterLayers();
    GameObject& director = scene.Create("Showcase");
    ShowcaseHud& hud = director.AddComponent<ShowcaseHud>();
    // BuildWorld is evaluated as an argument, so it has finished before BuildUi starts.
    BuildUi(scene, hud, BuildWorld(scene, hud));
}
}  // namespace

void RegisterShowcaseScene() {
    SceneManager::Register(kShowcaseScene, kShowcaseBuildIndex, Build);
}
