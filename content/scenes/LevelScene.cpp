/*
 * Builds a playable level scene in code from a block of level definitions. RegisterLevelScenes
 * hands the scene manager one builder per block, and each runs Build, which creates the parts and
 * passes them to one another by reference or pointer. HUD and wallets come first because the car
 * front needs them; panels, supervisor and levels follow, then controls, services and cameras. The
 * levels share one car front, one finish gate and one run supervisor. The order in Build matters,
 * as several steps use what earlier ones made.
 */
#include "content/scenes/LevelScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/audio/SoundBank.h"
#include "content/autopilot/Autopilot.h"
#include "content/autopilot/FlowPilot.h"
#include "content/cars/CarLook.h"
#include "content/cars/CarModel.h"
#include "content/garage/LevelUpgrades.h"
#include "content/hud/RewardPanels.h"
#include "content/hud/RunHud.h"
#include "content/hud/RunPanels.h"
#include "content/hud/TrackProgress.h"
#include "content/levels/LevelFlow.h"
#include "content/levels/LevelTable.h"
#include "content/levels/LevelTutorial.h"
#include "content/scenes/GarageScene.h"
#include "content/scenes/LevelFinishGate.h"
#include "content/scenes/LoadingPanel.h"
#include "content/settings/SettingsPanel.h"
#include "content/track/LevelGround.h"
#include "content/track/TrackPieces.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CameraClearance.h"
#include "game/driving/CarRumble.h"
#include "game/driving/CarSystem.h"
#include "game/driving/ChaseCamera.h"
#include "game/driving/SimpleCarCamera.h"
#include "game/driving/SpeedLines.h"
#include "game/menus/AdManager.h"
#include "game/menus/ScenceManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelGenerator.h"
#include "game/run/RunKeys.h"
#include "game/settings/SettingsManager.h"

namespace {
// The track starts at the origin heading +x: the idle test watches only sideways and height
// movement, so the opening straights must not run along the depth axis.
const Vector3 kTrackHeading{0.0f, 90.0f, 0.0f};
// World position of the car front: 2.5 along the +x heading, so the start lies a little way into
// the track, and 0.8 up.
const Vector3 kStart{2.5f, 0.8f, 0.0f};

// Makes a child object named after the clip and returns its source for the caller to store. With
// playOnAwake off, it stays silent until something plays it.
AudioSource& Sound(Scene& scene, GameObject& parent, const char* clip) {
    AudioSource& s = scene.Create(clip, &parent.transform()).AddComponent<AudioSource>();
    s.clip = SoundBank::Get().Clip(clip);
    s.playOnAwake = false;
    return s;
}

// Refers to two components on the scene's Wallets object and owns neither, so it can be passed
// around freely while that object exists.
struct Wallets {
    Money& money;
    Diamond& diamond;
};

// Both wallets write to the same pop-up text but have their own total and animator. The HUD must
// be built before this, since its parts are stored here.
Wallets BuildWallets(Scene& scene, const RunHud& hud) {
    GameObject& g = scene.Create("Wallets");
    Money& money = g.AddComponent<Money>();
    money.moneyText = hud.money;
    money.moneyAnim = hud.moneyAnim;
    money.PopUpTxt = hud.popUp;
    Diamond& diamond = g.AddComponent<Diamond>();
    diamond.diamondTxt = hud.diamonds;
    diamond.diamondAnim = hud.diamondAnim;
    diamond.PopUpTxt = hud.popUp;
    return {money, diamond};
}

// A first start, or a stored name that no car has, drives the first car.
std::string SelectedCar() {
    const auto& cars = CarsTuning::Cars();
    const std::string stored = Prefs::GetString("last_car_selected", "");
    // The stored name is checked against the table because BuildCarFront needs a match. The
    // fallback is also written back, so later readers of this key, such as the garage's showroom,
    // find a car that exists. The table must hold at least one car.
    if (std::any_of(cars.begin(), cars.end(), [&](const CarTuning& t) { return t.name == stored; }))
        return stored;
    Prefs::SetString("last_car_selected", cars[0].name);
    return cars[0].name;
}

// Both cars under the car front, with the HUD parts they drive; returns the driven car's body.
Transform& BuildCarFront(Scene& scene, ActiveCar& front, const Wallets& wallets, const RunHud& hud) {
    const std::string selected = SelectedCar();
    front.transform().SetPositionAndRotation(kStart, Quat::Euler(kTrackHeading));
    front.money = &wallets.money;
    front.diamond = &wallets.diamond;
    front.EarningText = hud.earning;
    front.ComboText = hud.combo;
    front.DiamondTxt = hud.driftDiamonds;
    front.StuntTxt = hud.stunt;
    front.SpeedSliderFill = hud.gaugeFill;
    front.gradient = hud.gaugeGradient;
    front.KmhTxt = hud.kmh;
    // Filled in by the loop below and dereferenced at the end. That holds because SelectedCar
    // returns a name from the same table the loop walks.
    Transform* driven = nullptr;
    for (const CarTuning& tuning : CarsTuning::Cars()) {
        CarSystem& car = BuildCar(scene, front.transform(), tuning);
        AddCarLook(scene, car.gameObject(), tuning);
        car.CrashSystem.HealthTxt = hud.health;
        car.CrashSystem.HealthSlider = hud.healthBar;
        car.CrashSystem.fill = hud.healthFill;
        car.boostFill = hud.boostFill;
        // Both the active and the inactive car are listed, in table order; BuildLightAndCamera
        // later walks this list too.
        front.AllCar.emplace_back(car);
        // Only the selected car is active; the car front's choice stops at the first match.
        car.gameObject().SetActive(tuning.name == selected);
        if (tuning.name == selected) driven = &car.transform();
    }
    GameObject& sounds = scene.Create("Score Sounds", &front.transform());
    front.ComboSound = &Sound(scene, sounds, Sounds::kCombo);
    front.DriftFinishSound = &Sound(scene, sounds, Sounds::kCashRegister);
    return *driven;
}

// A level: its track generator, which lays the track and moves the finish gate onto its end.
LevelGenerator& BuildLevel(Scene& scene, const LevelDef& def, GameObject& gate, GameObject*& level) {
    level = &scene.Create(def.name);
    LevelGenerator& generator =
        scene.Create("Level Generator", &level->transform()).AddComponent<LevelGenerator>();
    generator.trackChunk = TrackChunkTable(def.chunks, def.pieceKey);
    // The pieces take the same heading as the car front and the starting camera. Changing it in
    // one place alone would set the car off across the track.
    for (TrackChunk& chunk : generator.trackChunk) chunk.Rotation = kTrackHeading;
    generator.RandMinTrackCount = def.minPieces;
    generator.RandMaxTrackCount = def.maxPieces;
    generator.saveKey = def.firstTrackKey;
    generator.maxTrackSavekey = def.pieceCountKey;
    generator.GenerateNewLevelKey = def.newTrackKey;
    // The generators of all levels point at the same gate, which works because the levels not
    // played are switched off.
    generator.GameManagertransform = &gate.transform();
    scene.Create("Ground", &level->transform()).AddComponent<LevelGround>();
    return generator;
}

// The listeners capture the manager's Ref by value. Capturing the local variable by reference
// would leave them with a dangling one once this function returns.
void WireSceneButtons(ScenceManager& manager, const RunPanels& panels) {
    const Ref<ScenceManager> m(&manager);
    panels.next->onClick.AddListener([m] { m->NextLevel(); });
    panels.winReplay->onClick.AddListener([m] { m->ReloadAfterWin(); });
    // The game-over and pause panels carry the same set of buttons, so one loop gives replay and
    // new track the same action in both.
    for (const SceneButtons& b : {panels.overButtons, panels.pauseButtons}) {
        b.replay->onClick.AddListener([m] { m->ReloadGameOverPause(); });
        b.newTrack->onClick.AddListener([m] { m->RestartLevelgenerator(); });
    }
    for (Button* garage : {panels.winGarage, panels.overButtons.garage, panels.pauseButtons.garage})
        garage->onClick.AddListener([m] { m->LoadMainMenu(kGarageBuildIndex); });
}

// Gives the pilot the buttons that lead out of a run: next and garage from the win panel, replay
// from the game-over panel. It sits on the scene manager's object, and tutorial levels receive it
// as well.
FlowPilot& AddFlowPilot(GameObject& host, ScenceManager& manager, const RunPanels& panels) {
    FlowPilot& pilot = host.AddComponent<FlowPilot>();
    pilot.sceneManager = &manager;
    pilot.nextLevelButton = panels.next;
    pilot.replayButton = panels.overButtons.replay;
    pilot.garageButton = panels.winGarage;
    return pilot;
}

// Connects the supervisor to the wallets, car front, HUD and result panels, then tunes its tests
// for a stuck or circling car. By the sum given below, the 0.1 a step set for minMoveDistance
// comes to 5 m/s at 50 steps a second.
void WireSupervisor(Scene& scene, GameManager& gm, ActiveCar& front, const Wallets& wallets,
                    const RunHud& hud, const RunPanels& panels) {
    gm.activeCar = &front;
    gm._money = &wallets.money;
    gm._diamond = &wallets.diamond;
    gm.MoneyBagCollectedTopUI = hud.bagBadge;
    gm.CollectMoneyBagUI = panels.bags;
    gm.MoneyBag2xBtn = panels.bag2x;
    gm.MoneyBag1xBtn = panels.bag1x;
    gm.RetryBtn = panels.retryButton;
    gm.RetryUI = panels.retry;
    gm.RetrySlider = panels.retrySlider;
    gm.GameWinUI = panels.win;
    gm.MoneyTxt = panels.winMoney;
    gm.GemTxt = panels.winDiamonds;
    gm.StarUI = panels.winStars;
    gm.GameOver_UI = panels.gameOver;
    gm.GMoneyTxt = panels.overMoney;
    gm.GGemTxt = panels.overDiamonds;
    gm.GStarUI = panels.overStars;
    gm.GDiscriptionTxt = panels.reason;
    gm.TimerTxt = hud.idleWarning;
    gm.StartCountTxt = hud.startCount;
    gm.starSlider = hud.stars;
    gm.inc_MoneyTxt = hud.incMoney;
    gm.dec_MoneyTxt = hud.decMoney;
    gm.PauseUI = panels.pause;
    GameObject& sounds = scene.Create("Star Sounds", &gm.transform());
    gm.StarSound1 = &Sound(scene, sounds, Sounds::kStar1);
    gm.StarSound2 = &Sound(scene, sounds, Sounds::kStar2);
    gm.StarSound3 = &Sound(scene, sounds, Sounds::kStar3);
    // A car moving at walking pace across the depth axis or up counts as moving; the default
    // (0.5 a frame) asks for 25 m/s with 50 physics steps a second.
    gm.minMoveDistance = 0.1f;
    // A donut: hardly moving overall, sliding sideways and turning over 2 radians a second.
    gm.speedThreshold = 8.0f;
    gm.lateralVelocityThreshold = 3.0f;
    gm.angularVelocityThreshold = 2.0f;
}

void WireControls(const RunHud& hud, ActiveCar& front) {
    Ref<ActiveCar> car(&front);
    // Ties a button to one of the car front's hold methods, passed as a member pointer. The method
    // gets true on press and false on release, and the call is skipped if the car front is gone.
    auto bind = [car](OnScreenButton* button, void (ActiveCar::*hold)(bool)) {
        button->onHoldChanged.AddListener([car, hold](bool held) {
            if (car) (car.get()->*hold)(held);
        });
    };
    bind(hud.pedal, &ActiveCar::OnPadle);
    bind(hud.brake, &ActiveCar::OnBrake);
    bind(hud.handBrake, &ActiveCar::OnHandBrake);
    bind(hud.boost, &ActiveCar::OnBoost);
    bind(hud.steerLeft, &ActiveCar::OnSteerLeft);
    bind(hud.steerRight, &ActiveCar::OnSteerRight);
    // Pausing reacts to a click, not a hold, so it does not go through bind.
    hud.pause->onClick.AddListener([car] { car->PauseGame(); });
    front.gameObject().AddComponent<RunKeys>().activeCar = &front;
    front.gameObject().AddComponent<CarRumble>().activeCar = &front;
}

// Must run before BuildLightAndCamera, which searches the scene for the SettingsManager created
// here and gives it the two camera followers.
void BuildServices(Scene& scene, ActiveCar& front, const RunHud& hud, const RunPanels& panels) {
    GameObject& services = scene.Create("Services");
    SettingsManager& settings = services.AddComponent<SettingsManager>();
    settings.ControlSettings.ArrowSmoothUI = hud.arrowSmoothUI;
    settings.ControlSettings.SteerUI = hud.steerUI;
    settings.ControlSettings.ArrowSnapUI = hud.arrowSnapUI;
    AdManager& adverts = services.AddComponent<AdManager>();
    adverts.NoAdLoadedUI = panels.noAdvert;
    front.AdManager = &adverts;
}

void BuildLightAndCamera(Scene& scene, ActiveCar& front, Transform& driven) {
    // These settings are shared through current(), not held by the scene, so they are reset first
    // to keep values from a previous scene out of this one.
    RenderSettings::Reset();
    RenderSettings::current().fogStartDistance = 90.0f;
    RenderSettings::current().fogEndDistance = 420.0f;
    GameObject& sun = scene.Create("Sun");
    sun.transform().SetEulerAngles({48.0f, -30.0f, 0.0f});
    sun.AddComponent<Light>().color = Color::Hex(0xfff1dc);

    GameObject& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    // Turning the offset by the track heading puts the camera 6.8 behind the car along -x and 2.5
    // above it. The car must already stand at its start.
    cam.transform().SetPosition(driven.position() + Quat::Euler(kTrackHeading) * Vector3(0.0f, 2.5f, -6.8f));
    cam.transform().LookAt(driven.position());
    Camera& main = cam.AddComponent<Camera>();
    // Leaves the top layer to the overlay camera built below; drawing it here too would show those
    // objects twice.
    main.cullingMask = ~(1 << kTopLayer);
    main.farClipPlane = 700.0f;
    cam.AddComponent<PostEffect>().bloom = true;
    // Two followers, of which the camera setting enables one; the clearance runs after both.
    SimpleCarCamera& classic = cam.AddComponent<SimpleCarCamera>();
    classic.target = &driven;
    // Its offset is in world axes: behind the car as the track sets off.
    classic.followOffset = Quat::Euler(kTrackHeading) * classic.followOffset;
    ChaseCamera& chase = cam.AddComponent<ChaseCamera>();
    chase.target = &driven;
    CameraClearance& clearance = cam.AddComponent<CameraClearance>();
    clearance.target = &driven;
    // The car and top layers are taken out of the mask, so the car being followed does not count
    // as something blocking the view of itself.
    clearance.occluders = Physics::DefaultRaycastLayers & ~((1 << kCarLayer) | (1 << kTopLayer));
    // Finds the settings by searching, as BuildServices does not return them. Without a
    // SettingsManager in the scene, the loop would assign nothing and the camera setting would
    // have no followers to switch.
    for (GameObject* g : scene.AllObjects())
        if (auto* settings = g->GetComponent<SettingsManager>()) {
            settings->CameraSettings.ChaseCamera = &chase;
            settings->CameraSettings.ClassicCamera = &classic;
        }

    // Wind streaks ahead of the lens, rushing back past it.
    GameObject& wind = scene.Create("Speed Lines", &cam.transform());
    wind.transform().SetLocalPosition({0.0f, 0.0f, 16.0f});
    // The half turn points the emitter's forward axis back at the camera from 16 units ahead of
    // it.
    wind.transform().SetLocalRotation(Quat::Euler({0.0f, 180.0f, 0.0f}));
    ParticleSystem& streaks = wind.AddComponent<ParticleSystem>();
    ParticlePresets::SpeedLines(streaks);
    SpeedLines& lines = cam.AddComponent<SpeedLines>();
    lines.lines = &streaks;
    lines.car = driven.GetComponent<Rigidbody>();

    GameObject& overlay = scene.Create("Visuals Camera", &cam.transform());
    Camera& top = overlay.AddComponent<Camera>();
    // The higher depth draws this camera after the main one, and clearing depth alone keeps the
    // main picture while its objects appear on top.
    top.depth = 1.0f;
    top.clearFlags = CameraClearFlags::Depth;
    top.cullingMask = 1 << kTopLayer;
    for (const Ref<CarSystem>& car : front.AllCar) car->VisualsCamera = &top;
}

// Assembles one scene from its block. Locals such as the HUD and panel structs merely carry
// pointers between the steps; the objects themselves live in the scene.
void Build(Scene& scene, const LevelBlock& block) {
    RegisterLayers();
    // The scene manager first: it switches off the levels not played before they wake.
    GameObject& managerObject = scene.Create("Scene Manager");
    ScenceManager& manager = managerObject.AddComponent<ScenceManager>();
    SetUpLevelRole(manager, block);
    GiveLoadingPanel(scene, manager);

    const RunHud hud = BuildRunHud(scene);
    const Wallets wallets = BuildWallets(scene, hud);
    manager.money = &wallets.money;
    manager.diamond = &wallets.diamond;

    ActiveCar& front = scene.Create("Car Front").AddComponent<ActiveCar>();
    Transform& driven = BuildCarFront(scene, front, wallets, hud);
    BuildLevelUpgrades(scene, front);
    const RunPanels panels = BuildRunPanels(scene, front);
    WireSceneButtons(manager, panels);
    FlowPilot& pilot = AddFlowPilot(managerObject, manager, panels);

    // One run supervisor on the finish gate, keeping the stars of the level played.
    const LevelDef& played = LevelToPlay(block);
    GameObject& gate = BuildFinishGate(scene);
    GameManager& supervisor = gate.AddComponent<GameManager>();
    supervisor.saveKey = played.starKey;
    supervisor.levelNumber = played.number;
    supervisor.countInfiniteStars = block.infinite;
    WireSupervisor(scene, supervisor, front, wallets, hud, panels);
    TrackProgress::AddTo(hud, front, gate.transform(), played.name);
    BuildRewardPanels(scene, panels, front, supervisor, block.infinite);
    std::vector<GameObject*> levels;
    // Every level of the block gets its object and generator, played or not, and the list keeps
    // the block's order. Just the played level's generator goes to the scene manager.
    for (const LevelDef& def : block.levels) {
        GameObject* level = nullptr;
        LevelGenerator& generator = BuildLevel(scene, def, gate, level);
        if (&def == &played) manager.levelGenerator = &generator;
        if (def.tutorial)
            AddLevelTutorial(scene, pilot, *level, front, wallets.money, supervisor, Vec3::zero,
                             Quat::Euler(kTrackHeading));
        levels.push_back(level);
    }
    // Called after the loop because it needs the complete list of level objects.
    SetLevels(manager, block, levels);

    WireControls(hud, front);
    Autopilot::AddIfEnabled(front);
    BuildServices(scene, front, hud, panels);
    BuildLightAndCamera(scene, front, driven);
    // Built onto the pause panel, so it needs the panels from BuildRunPanels to exist.
    const SettingsPanel settings = BuildSettingsPanel(*panels.pause);
    SeatPauseSettings(*settings.open, *settings.panel);
}
}  // namespace

// Collects pointers to the ordinary blocks and the infinite mode so that one loop can register
// them alike. Scene name and build index come from the block.
void RegisterLevelScenes() {
    std::vector<const LevelBlock*> blocks;
    for (const LevelBlock& block : LevelTable::Blocks()) blocks.push_back(&block);
    blocks.push_back(&LevelTable::InfiniteMode());
    // The builder keeps the block's pointer and uses it when the scene is built, long after this
    // function has returned, so the level tables must stay in memory unchanged.
    for (const LevelBlock* block : blocks)
        SceneManager::Register(block->sceneName, block->buildIndex, [block](Scene& s) { Build(s, *block); });
}
