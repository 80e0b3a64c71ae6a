// Health, hits by tag, the spike's retry window, the forgiven wreck, hit sounds and pickups.
#include <gtest/gtest.h>

#include "CarRig.h"
#include "content/levels/LevelTable.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"

namespace {
// Hits the car in two ways and checks what it costs: Hit hands a made-up collision straight to the
// car, and the impact cases throw it at a wall through the physics. Damage flows from the hit into
// the health, its stored value, the display and the car's power, and at zero into the end of the
// run or a revive. BuildWithHud connects the display, the sound and the tagged walls inside the
// build callback and then takes one step, so the start already finds them. Options such as the
// stored health have to be passed to the build, because the start reads them.
AudioClipPtr Clip() {
    return AudioClip::Create("hit", std::vector<float>(22050, 0.1f), 44100);
}

// Its pointers stay null until BuildWithHud fills them, so cases that call Build directly must not
// use Hit or the display.
class CarHealthTest : public CarRig {
protected:
    // A wall of each tag, a hit sound and the health display, around the rig's car.
    void BuildWithHud(RigOptions options = {.ground = false}) {
        Build(options, [this](Scene& s) {
            car->speedFactor = 72.0f;  // the first car's, well above the floor of 10
            // The walls stand 50 units ahead, out of the car's way; they serve as colliders that
            // carry a tag.
            for (const char* tag : {"Side", "Damageable", "Spike", "Untagged"})
                walls.emplace_back(*Wall(s, tag, {0.0f, 0.0f, 50.0f}).GetComponent<BoxCollider>());
            hitSound = &s.Create("Hit").AddComponent<AudioSource>();
            hitSound->clip = Clip();
            hitSound->playOnAwake = false;
            // The 0.5 is the loudest this entry may play.
            car->CollisonSound.sounds.push_back({hitSound, 0.5f});
            healthText = &s.Create("Health").AddComponent<Text>();
            healthBar = &s.Create("Bar").AddComponent<Slider>();
            healthBar->maxValue = 100.0f;
            fill = &s.Create("Fill").AddComponent<Image>();
            car->CrashSystem.HealthTxt = healthText;
            car->CrashSystem.HealthSlider = healthBar;
            car->CrashSystem.fill = fill;
            // Green sits at 0 and red at 1, yet full health shows green and a wreck red: the
            // gradient is read by the health lost.
            car->CrashSystem.gradient.colorKeys = {{Color::green, 0.0f}, {Color::red, 1.0f}};
        });
        Steps(1);
    }
    // A hit as the physics layer reports it: the car meets the wall at `into` units a second
    // along the contact normal, while sliding along it as fast.
    void Hit(const char* tag, float into) {
        Collision c;
        for (auto& w : walls)
            if (w->CompareTag(tag)) c.collider = w;
        // The speed along the wall equals the speed into it. If the whole speed counted, a hit at
        // 16 would cost 14 instead of 7, so the rows also prove that sliding is free.
        c.relativeVelocity = {into, 0.0f, -into};
        c.contacts.push_back({Vec3::zero, {0.0f, 0.0f, 1.0f}, -0.01f});
        car->DeliverCollisionEnter(c);
    }

    std::vector<Ref<Collider>> walls;
    AudioSource* hitSound = nullptr;
    Text* healthText = nullptr;
    Slider* healthBar = nullptr;
    Image* fill = nullptr;
};

TEST_F(CarHealthTest, AFreshInstallationStartsAtFullHealth) {
    BuildWithHud();
    EXPECT_FLOAT_EQ(car->CrashSystem.health, 100.0f);
    EXPECT_EQ(healthText->text, "100%");
    EXPECT_FLOAT_EQ(healthBar->value(), 100.0f);
    EXPECT_EQ(fill->color, Color::green);
}

// One hit by tag and speed; a negative speed meets the wall from the other side and costs by its
// size.
struct HitCase {
    const char* name;
    const char* tag;
    float into;
    float healthLost;
    bool sound;
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class HitTest : public CarHealthTest, public ::testing::WithParamInterface<HitCase> {};

// With the default factor 7 a hit costs 7 * (into / 16)^2, from about 4 units a second on.
TEST_P(HitTest, CostsDamageFactorTimesTheImpact) {
    const HitCase& c = GetParam();
    BuildWithHud();
    Hit(c.tag, c.into);
    EXPECT_NEAR(100.0f - car->CrashSystem.health, c.healthLost, 1e-4f);
    // Only a hit that counts writes the stored health.
    EXPECT_NEAR(Prefs::GetFloat("-car1_-health", -1.0f),
                c.healthLost > 0.0f ? car->CrashSystem.health : -1.0f, 1e-4f);
    EXPECT_EQ(hitSound->isPlaying(), c.sound);
}

// 4.2 costs 7 * (4.2 / 16)^2 = 0.482, 8 a quarter of 7 and 12 nine sixteenths of it. At 4.0 the
// formula would give 0.4375, but the threshold drops it. The spike does its damage without a
// sound, and the untagged wall does nothing even at 16.
INSTANTIATE_TEST_SUITE_P(Tags, HitTest,
                         ::testing::Values(HitCase{"WallBelowTheThreshold", "Side", 4.0f, 0.0f, false},
                                           HitCase{"WallJustAbove", "Side", 4.2f, 0.482344f, true},
                                           HitCase{"HardObstacle", "Damageable", 16.0f, 7.0f, true},
                                           HitCase{"SpikeIsSilent", "Spike", 8.0f, 1.75f, false},
                                           HitCase{"ReversingIntoAWall", "Side", -12.0f, 3.9375f, true},
                                           HitCase{"UntaggedIsHarmless", "Untagged", 16.0f, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The loss is given as a range, because the physics step decides the exact speed and contact of
// the hit.
struct ImpactCase {
    const char* name;
    float kmh;
    /// Between the car's path and the wall: 90 is head-on.
    float angle;
    float leastLost, mostLost;
    /// The hand brake's lowered speed scale, which must not change what a hit costs.
    bool handBraked = false;
};
void PrintTo(const ImpactCase& c, std::ostream* os) {
    *os << c.name;
}

class ImpactTableTest : public CarHealthTest, public ::testing::WithParamInterface<ImpactCase> {};

// A real car thrown at a real wall: what one hit costs by speed and angle.
TEST_P(ImpactTableTest, AHitCostsByItsSpeedIntoTheWall) {
    const ImpactCase& c = GetParam();
    // The wall faces the car along z, so 90 degrees needs no turn, and a scrape at 5 degrees turns
    // the car by 85, almost parallel to the wall.
    const float yaw = 90.0f - c.angle;
    const float rad = glm::radians(yaw);
    // The car's nearest corner starts a few centimetres short of the wall.
    const float reach = 1.95f * std::cos(rad) + 0.85f * std::sin(rad);
    Build({.ground = false}, [&](Scene& s) {
        // The wall is 1 deep, so its near face lies at reach + 0.1. The reach grows with the yaw
        // because the front corner swings out: 1.95 head-on, but about 1.98 at 45 degrees.
        Wall(s, "Side", {0.0f, 0.62f, reach + 0.6f}, {60.0f, 2.0f, 1.0f});
        car->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    });
    // Without gravity or ground the car flies level into the wall, and neither wheels nor a fall
    // change its speed.
    body->useGravity = false;
    Steps(1);
    // Set by hand, because the hand brake itself has no effect in the air. It comes after the
    // first step, in which the start sets the speed scale.
    if (c.handBraked) car->maxSpeed = car->max / 2.5f;
    // From km/h to units a second: 100 becomes about 27.8.
    const float speed = c.kmh / 3.6f;
    body->SetVelocity(Vector3(std::sin(rad), 0.0f, std::cos(rad)) * speed);
    // Half a second is enough for the slowest approach: 10 km/h is about 2.8 units a second
    // against a gap of 0.1.
    Steps(25);
    const float lost = 100.0f - car->CrashSystem.health;
    EXPECT_GE(lost, c.leastLost);
    EXPECT_LE(lost, c.mostLost);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndAngles, ImpactTableTest,
                         ::testing::Values(ImpactCase{"ParkingBump", 10.0f, 90.0f, 0.0f, 0.0f},
                                           ImpactCase{"ScrapeAtTopSpeed", 150.0f, 5.0f, 0.0f, 1.0f},
                                           ImpactCase{"GlancingAtTopSpeed", 150.0f, 15.0f, 1.0f, 5.0f},
                                           ImpactCase{"CornerAtFortyFive", 100.0f, 45.0f, 7.0f, 14.0f},
                                           ImpactCase{"HeadOnInTown", 50.0f, 90.0f, 3.0f, 7.0f},
                                           ImpactCase{"HeadOnFast", 100.0f, 90.0f, 15.0f, 25.0f},
                                           ImpactCase{"HeadOnFastHandBraked", 100.0f, 90.0f, 15.0f, 25.0f,
                                                      true},
                                           ImpactCase{"HeadOnAtTopSpeed", 150.0f, 90.0f, 35.0f, 55.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarHealthTest, DrivingIntoAWallCostsHealth) {
    Build({}, [this](Scene& s) { Wall(s, "Side", {0.0f, 1.0f, 14.0f}); });
    Settle();
    car->OnPadel(true);
    Steps(250);
    EXPECT_LT(car->CrashSystem.health, 100.0f);
    // The car has to be stopped by the wall as well as hurt by it.
    EXPECT_LT(car->transform().position().z, 14.0f);
}

TEST_F(CarHealthTest, ASpikeOpensTheRetryWindowOncePerRetry) {
    BuildWithHud({.ground = false, .supervisor = true});
    Hit("Spike", 8.0f);
    EXPECT_TRUE(supervisor->retrying);
    EXPECT_TRUE(car->wait);
    // Closes the window by hand while the car is still waiting, so a reopened one would show.
    supervisor->retrying = false;
    Hit("Spike", 8.0f);
    EXPECT_FALSE(supervisor->retrying) << "a second spike while waiting does not reopen the window";
    EXPECT_NEAR(car->CrashSystem.health, 100.0f - 2.0f * 1.75f, 1e-4f) << "but it still costs damage";
    // Clears the car's wait, which is what allows the next spike to open the window.
    supervisor->OnRetrySucsess();
    EXPECT_FALSE(car->wait);
    // At 0.5 the spike is far below the damage threshold, so the window does not depend on the
    // damage.
    Hit("Spike", 0.5f);
    EXPECT_TRUE(supervisor->retrying) << "after a retry the next spike opens it again, even a gentle one";
}

// A wreck is forgiven when the scene has a revive panel and level two is still locked; the rows
// take away one condition at a time.
struct WreckCase {
    const char* name;
    bool revivePanel;
    int levelTwoUnlocked;
    bool forgiven;
};
void PrintTo(const WreckCase& c, std::ostream* os) {
    *os << c.name;
}

class WreckTest : public CarHealthTest, public ::testing::WithParamInterface<WreckCase> {};

TEST_P(WreckTest, AWreckEndsTheRunUnlessTheSceneForgivesIt) {
    const WreckCase& c = GetParam();
    // The flag the win of the first level writes.
    Prefs::SetInt(LevelTable::AllLevels()[1]->unlockKey, c.levelTwoUnlocked);
    // With 2 health left, the hit of 7 below is certain to wreck the car.
    BuildWithHud({.ground = false, .supervisor = true, .health = 2.0f});
    GameObject& panel = scene().Create("Revive Panel");
    // Starts hidden, so a visible panel can come only from the wreck.
    panel.SetActive(false);
    if (c.revivePanel) car->CrashSystem.RevivePanel = &panel;
    ASSERT_FLOAT_EQ(car->maxSpeed, 34.5f) << "health 2 starts the car weakened";
    Hit("Damageable", 16.0f);
    if (c.forgiven) {
        // The start had cut these values for health 2. Giving back the health alone would leave
        // the car slow, so the power, the speed factor and the front's copy are restored too.
        EXPECT_FLOAT_EQ(car->maxSpeed, 100.0f) << "a forgiven wreck gives the power back";
        EXPECT_FLOAT_EQ(car->max, 100.0f);
        EXPECT_FLOAT_EQ(car->acceleration, 25.0f);
        EXPECT_FLOAT_EQ(car->speedFactor, 72.0f);
        EXPECT_FLOAT_EQ(front->speedFactor, 72.0f);
        EXPECT_FALSE(supervisor->isGameOver);
        // The game stands still and silent behind the panel until Revive.
        EXPECT_EQ(Time::timeScale, 0.0f);
        EXPECT_EQ(AudioListener::volume, 0.0f);
        EXPECT_FLOAT_EQ(car->CrashSystem.health, 100.0f);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("-car1_-health"), 100.0f);
        EXPECT_TRUE(panel.activeSelf());
        // Hides the panel and also restores the time scale and the volume, which are global and
        // would otherwise outlast this case.
        car->CrashSystem.Revive();
        EXPECT_EQ(Time::timeScale, 1.0f);
        EXPECT_EQ(AudioListener::volume, 1.0f);
        EXPECT_FALSE(panel.activeSelf());
    } else {
        EXPECT_TRUE(supervisor->isGameOver);
        // A kinematic body is no longer moved by forces, so the wreck stays where it is.
        EXPECT_TRUE(body->isKinematic);
        // 2 - 7 is held at 0, and the stored value matches it.
        EXPECT_EQ(car->CrashSystem.health, 0.0f);
        EXPECT_EQ(Prefs::GetFloat("-car1_-health", -1.0f), 0.0f);
        EXPECT_EQ(healthText->text, "0%");
        EXPECT_EQ(fill->color, Color::red);
        EXPECT_FALSE(panel.activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WreckTest,
                         ::testing::Values(WreckCase{"NoRevivePanel", false, 0, false},
                                           WreckCase{"FirstLevelsForgive", true, 0, true},
                                           WreckCase{"LaterLevelsDoNot", true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stored health of 0 ends the run in the first step, without a hit.
TEST_F(CarHealthTest, AWreckedCarEndsTheRunAsItStarts) {
    BuildWithHud({.ground = false, .supervisor = true, .health = 0.0f});
    EXPECT_TRUE(supervisor->isGameOver);
}

TEST_F(CarHealthTest, HealthShowsRoundedWhileThePowerScalesWithTheExactValue) {
    BuildWithHud({.ground = false, .health = 84.6f});
    EXPECT_EQ(healthText->text, "85%");
    // 84.6 gives 97.29, while the rounded 85 would give 97.75; the tolerance tells them apart.
    EXPECT_NEAR(car->maxSpeed, 0.846f * 1.15f * 100.0f, 1e-3f);
}

TEST_F(CarHealthTest, HitSoundsTakeTheFirstFreeSourceWhenThePickIsBusy) {
    BuildWithHud();
    std::vector<AudioSource*> sources{hitSound};
    for (const char* name : {"Hit 2", "Hit 3"}) {
        auto& s = scene().Create(name).AddComponent<AudioSource>();
        s.clip = Clip();
        s.playOnAwake = false;
        car->CollisonSound.sounds.push_back({&s, 0.5f});
        sources.push_back(&s);
    }
    // A fixed seed makes the random picks repeat from run to run.
    Random::InitState(3);
    sources[0]->Play();
    sources[1]->Play();
    // With two of three sources busy, twelve rounds make it very likely that a busy one is picked,
    // so the search for a free source really runs.
    for (int i = 0; i < 12; ++i) {
        sources[2]->Stop();
        car->CollisonSound.PlaySound(0.4f);
        ASSERT_TRUE(sources[2]->isPlaying());
    }
    EXPECT_TRUE(log.Contains("Spacial Played: Hit 3"));
    EXPECT_FLOAT_EQ(sources[2]->volume, 0.15f) << "0.25 * 0.4 is raised to the floor of 0.15";
    sources[2]->Play();
    sources[0]->Stop();
    // A value the sound must replace, so the 0.5 below can come only from PlaySound.
    sources[0]->volume = 1.0f;
    log.Clear();
    // Leaves the first source as the sole entry, so no other can step in once it is busy.
    car->CollisonSound.sounds.resize(1);
    // The source is free, so the pick plays directly. The log stays without its line, which marks
    // the switch to another source.
    car->CollisonSound.PlaySound(4.0f);
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.5f) << "0.75 is cut to the entry's loudest";
    car->CollisonSound.PlaySound(4.0f);
    EXPECT_FALSE(log.Contains("Spacial Played")) << "every source busy: nothing starts";
}

TEST_F(CarHealthTest, PickupsAreTakenByTag) {
    ParticleSystem* burst = nullptr;
    GameObject* bag = nullptr;
    GameObject* boost = nullptr;
    Build({.ground = false, .supervisor = true}, [&](Scene& s) {
        boost = &Wall(s, "Boost", {0.0f, 0.0f, 30.0f});
        GameObject& slot = s.Create("Bag Slot");
        bag = &Wall(s, "Money Bag", {0.0f, 0.0f, 40.0f});
        // Bag and burst share the slot as parent. The car is not given the burst, so it has to
        // find it through the bag's surroundings, and the burst keeps playing when the bag is
        // switched off.
        bag->transform().SetParent(&slot.transform());
        GameObject& effect = s.Create("Burst", &slot.transform());
        burst = &effect.AddComponent<ParticleSystem>();
        burst->playOnAwake = false;
        car->boostFill = &s.Create("Boost Bar").AddComponent<Image>();
    });
    Steps(1);
    // The trigger is delivered by hand, so the car does not have to travel to the pickup.
    car->DeliverTriggerEnter(*boost->GetComponent<BoxCollider>());
    EXPECT_FALSE(boost->activeSelf());
    EXPECT_FLOAT_EQ(car->boostAmount, 1.0f);
    EXPECT_FLOAT_EQ(car->boostFill->fillAmount, 1.0f);
    car->DeliverTriggerEnter(*bag->GetComponent<BoxCollider>());
    EXPECT_FALSE(bag->activeSelf());
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(supervisor->money_count, 1);
}
}  // namespace
