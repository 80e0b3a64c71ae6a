/*
 * Sets up an isolated garage for the upgrade tests and drives it frame by frame. The constructor
 * prepares the settings, the device clock and the local time server's address before it installs
 * content and systems, so a test stores its own Prefs values afterwards and opens the scene last.
 * OpenGarage loads that scene, StepUntil runs frames while the clock's request completes, and
 * AnswerClock brings back a clock whose first request was refused.
 */
#include "GarageFixture.h"

#include <chrono>
#include <thread>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/scenes/GarageScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceClock.h"
#include "game/core/Money.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/OnlineManager.h"

GarageFixture::GarageFixture() {
    Prefs::UseMemory();
    Prefs::DeleteAll();
    // A returning player: the welcome panel stays closed over the buttons.
    Prefs::SetInt("is_player_new_t2", 1);
    DeviceClock::Set(kNow);
    AppSettings::Set("time_host", server.host());
    SceneManager::ClearRegistry();
    RegisterContent();
    InstallSystems(world, {.advertPresenter = false, .netSettings = NetSettings{}, .notifications = false});
}

// The ASSERT macros return from this helper alone, so after a failure here the calling test still
// goes on.
void GarageFixture::OpenGarage() {
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    Step();
    GameObject* open = GameObject::Find("Garage UI/Main Screen/Upgrades");
    ASSERT_NE(open, nullptr);
    open->GetComponent<Button>()->Click();
}

void GarageFixture::OpenAnsweredGarage() {
    server.Answer(kTimeAnswer);
    OpenGarage();
    ASSERT_TRUE(StepUntil([this] { return clock().gotOnlineTime; }));
}

// The condition is tested before the first frame, so one that already holds steps nothing. The
// deadline counts real time because the device clock stands still, and the 1 ms pause gives the
// server's thread time to work.
bool GarageFixture::StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void GarageFixture::AnswerClock(const std::string& body) {
    server.Answer(body);
    // A request that failed waits 6 s of game time before the next one.
    ASSERT_TRUE(StepUntil([this] {
        // Half a second of game time per poll gets through the 6 s wait in about twelve polls.
        if (!clock().gotOnlineTime) StepSeconds(0.5f);
        return clock().gotOnlineTime;
    }));
}

CarUpgradeSystem& GarageFixture::coordinator() {
    auto* system = FindObjectOfType<CarUpgradeSystem>();
    if (!system) throw std::runtime_error("no coordinator is shown");
    return *system;
}

OnlineManager& GarageFixture::clock() {
    auto* manager = FindObjectOfType<OnlineManager>();
    if (!manager) throw std::runtime_error("the garage has no online clock");
    return *manager;
}

Money& GarageFixture::wallet() {
    auto* money = FindObjectOfType<Money>();
    if (!money) throw std::runtime_error("the garage has no wallet");
    return *money;
}

// Reads the stored balance, not the wallet object's own copy; a missing key counts as 0.
int GarageFixture::money() const {
    return Prefs::GetInt("_money_amount_t1", 0);
}

int GarageFixture::diamonds() const {
    return Prefs::GetInt("_diamond_amount_t1", 0);
}

std::string GarageFixture::PlayLabel(const CarUpgradeSystem& system) {
    return system.PlayButton->gameObject().GetChild(0)->GetComponent<Text>()->text;
}

bool GarageFixture::Played(const Ref<AudioSource>& sound) {
    return sound->isPlaying();
}
