/*
 * Builds a small run scene in code and wires the GameManager on the finish gate to the wallets,
 * the car and every panel, label, slider and sound the tests look at. The constructor sets up
 * preferences and systems, LoadRun creates the objects and fills the fixture's pointers, and
 * PlaceCar and DriveIntoGate then move the car's body directly. LoadRun has to come first, as the
 * pointers are null until then.
 */
#include "RunSceneFixture.h"

#include <vector>

#include "app/Systems.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"

namespace {
// Panels start hidden, so a test that finds one active knows the run opened it.
GameObject& Panel(Scene& scene, const char* name, Transform* parent = nullptr) {
    GameObject& g = scene.Create(name, parent);
    g.SetActive(false);
    return g;
}
Text& Label(Scene& scene, const char* name, Transform* parent = nullptr) {
    return scene.Create(name, parent).AddComponent<Text>();
}
// max is the slider's full value: 3 for the star ratings on the result panels, 1 for sliders that
// show a fraction.
Slider& Stars(Scene& scene, const char* name, float max) {
    Slider& s = scene.Create(name).AddComponent<Slider>();
    s.maxValue = max;
    return s;
}
}  // namespace

RunSceneFixture::RunSceneFixture() {
    Prefs::UseMemory();
    // Runs after the switch to memory, so saved preferences on disk stay untouched and each test
    // starts with none.
    Prefs::DeleteAll();
    // Has to match the name of the car object created in LoadRun.
    Prefs::SetString("last_car_selected", "Test Car");
    InstallSystems(world, {.uiInput = false, .adverts = false, .net = false, .notifications = false});
}

void RunSceneFixture::LoadRun(const std::function<void(Scene&)>& extra) {
    Load([&](Scene& scene) {
        GameObject& wallets = scene.Create("Wallets");
        money = &wallets.AddComponent<Money>();
        diamond = &wallets.AddComponent<Diamond>();

        GameObject& frontObject = scene.Create("Car Front");
        front = &frontObject.AddComponent<ActiveCar>();
        // The drift scoring stays off unless a test turns it on.
        front->SetEnabled(false);
        GameObject& carObject = scene.Create("Test Car", &frontObject.transform());
        // Pickups collect only for this tag, so changing it breaks the tests that drive through
        // them.
        carObject.tag = "Player";
        body = &carObject.AddComponent<Rigidbody>();
        // The scene has no ground, so with gravity on the car would fall away from where a test
        // places it.
        body->useGravity = false;
        carObject.AddComponent<BoxCollider>().size = {1.8f, 1.0f, 4.0f};
        car = &carObject.AddComponent<CarSystem>();
        car->SetEnabled(false);
        front->AllCar = {car};
        front->money = money;
        front->diamond = diamond;

        GameObject& gate = scene.Create("Finish Gate");
        // With a depth of 2 the trigger spans z = 199 to 201, far enough from the origin that a
        // car placed there doesn't touch it.
        gate.transform().SetPosition({0.0f, 0.0f, 200.0f});
        BoxCollider& trigger = gate.AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {10.0f, 5.0f, 2.0f};
        gm = &gate.AddComponent<GameManager>();
        gm->activeCar = front;
        gm->_money = money;
        gm->_diamond = diamond;

        gameOverUI = &Panel(scene, "Game Over");
        winUI = &Panel(scene, "Win");
        retryUI = &Panel(scene, "Retry");
        retryUI->AddComponent<Animator>();
        pauseUI = &Panel(scene, "Pause");
        idleWarning = &Panel(scene, "Idle Warning");
        bagPanel = &Panel(scene, "Bag Panel");
        bagBadge = &Panel(scene, "Bag Badge");
        // The count label lies three levels below the badge, each the first child, the same
        // nesting as in the level scenes where the badge is read by child index.
        GameObject& frame = scene.Create("Frame", &bagBadge->transform());
        GameObject& row = scene.Create("Row", &frame.transform());
        bagCount = &Label(scene, "Count", &row.transform());
        gm->GameOver_UI = gameOverUI;
        gm->GameWinUI = winUI;
        gm->RetryUI = retryUI;
        gm->PauseUI = pauseUI;
        // Despite its name, this field takes the idle warning panel.
        gm->TimerTxt = idleWarning;
        gm->CollectMoneyBagUI = bagPanel;
        gm->MoneyBagCollectedTopUI = bagBadge;

        reason = &Label(scene, "Reason");
        gm->GDiscriptionTxt = reason;
        gm->MoneyTxt = &Label(scene, "Win Money");
        gm->GemTxt = &Label(scene, "Win Gems");
        gm->GMoneyTxt = &Label(scene, "Over Money");
        gm->GGemTxt = &Label(scene, "Over Gems");
        incMoney = &Label(scene, "Inc Money");
        decMoney = &Label(scene, "Dec Money");
        // Hidden like the panels, so their appearance can be put down to a change of money during
        // the run.
        incMoney->gameObject().SetActive(false);
        decMoney->gameObject().SetActive(false);
        gm->inc_MoneyTxt = incMoney;
        gm->dec_MoneyTxt = decMoney;

        winStars = &Stars(scene, "Win Stars", 3.0f);
        overStars = &Stars(scene, "Over Stars", 3.0f);
        runStars = &Stars(scene, "Run Stars", 1.0f);
        retrySlider = &Stars(scene, "Retry Slider", 1.0f);
        gm->StarUI = winStars;
        gm->GStarUI = overStars;
        gm->starSlider = runStars;
        gm->RetrySlider = retrySlider;

        // Long enough to still play when the reveal is over.
        auto clip = AudioClip::Create("chime", std::vector<float>(44100 * 5, 0.0f), 44100);
        // The three sources share one silent clip of 220500 samples, five seconds at 44100 a
        // second. With playOnAwake off, a source that plays was started by the run.
        for (int i = 0; i < 3; ++i) {
            starSounds[i] = &scene.Create("Star Sound").AddComponent<AudioSource>();
            starSounds[i]->clip = clip;
            starSounds[i]->playOnAwake = false;
        }
        gm->StarSound1 = starSounds[0];
        gm->StarSound2 = starSounds[1];
        gm->StarSound3 = starSounds[2];

        // Called last but still inside the load, so the extra objects can refer to everything
        // above, such as front or money.
        if (extra) extra(scene);
    });
}

// Both velocities are cleared, so motion from an earlier drive doesn't carry over. The grounded
// flag keeps the given value because the disabled car component doesn't update it.
void RunSceneFixture::PlaceCar(Vector3 position, bool grounded) {
    body->transform().SetPosition(position);
    body->SetVelocity(Vec3::zero);
    body->SetAngularVelocity(Vec3::zero);
    car->grounded = grounded;
}

// At 30 units a second for half a second the car goes from z = 190 to about 205. Its front, 2
// ahead of the centre, meets the trigger at 199 after 7 units, and its rear leaves at 201 after
// 13, so the whole pass fits in the time.
void RunSceneFixture::DriveIntoGate() {
    PlaceCar({0.0f, 0.0f, 190.0f});
    body->SetVelocity({0.0f, 0.0f, 30.0f});
    StepSeconds(0.5f);
}

// Stops at the first error line and adds its text as a failure, so the cause is visible in the
// test output.
bool RunSceneFixture::NoErrors() const {
    for (const LogLine& line : log.lines())
        if (line.level == LogLevel::Error) {
            ADD_FAILURE() << line.text;
            return false;
        }
    return true;
}
