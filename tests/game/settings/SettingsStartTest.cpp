/*
 * Fills Prefs and the global engine switches, lets the rig build a scene and start its settings
 * manager, then reads back what the start left in Screen, QualitySettings, Prefs and the scene's
 * objects. Stored values must be in place before Build, because the start happens inside it. The
 * callback given to Build edits the scene before that start, so it can plant probes, listeners and
 * tagged renderers for the manager to meet.
 */
#include <gtest/gtest.h>

#include <string>

#include "SettingsRig.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "game/settings/FPSCuntroller.h"

namespace {
// What the engine switches read when the frame-rate display first wakes.
struct WakeProbe : Component {
    SettingsRig* rig = nullptr;
    // Apart from obstacleCasts, the initial values here differ from what the test expects, so a
    // probe that never woke fails the checks.
    int frameRate = 0;
    float renderScale = 0.0f;
    int textureLimit = -1;
    float shadowDistance = 0.0f;
    bool bloom = false;
    bool obstacleCasts = false;

protected:
    void Awake() override {
        frameRate = Screen::targetFrameRate;
        renderScale = Screen::renderScale;
        textureLimit = QualitySettings::masterTextureLimit;
        shadowDistance = QualitySettings::shadowDistance;
        bloom = rig->effect->bloom;
        // Reads through rig, which must therefore be set before the object wakes. Adding the probe
        // to a hidden object leaves time for that.
        obstacleCasts = rig->obstacle->castShadows;
    }
};

class SettingsStartTest : public SettingsRig {};

// The display object starts hidden and the stored choice shows it, so it wakes inside the start:
// after the render scale and the other global switches, before the renderer lists.
TEST_F(SettingsStartTest, TheStoredChoicesApplyInOrder) {
    Prefs::SetInt("_fps_save", 0);
    Prefs::SetInt("_bloom_save", 1);
    Prefs::SetInt("_obstacle_shadow_save", 1);
    WakeProbe* probe = nullptr;
    Build([&](Scene&, SettingsManager&) {
        probe = &fpsObject->AddComponent<WakeProbe>();
        probe->rig = this;
        fpsObject->AddComponent<FPSCuntroller>();
        // Starting at false makes the order visible: the probe still reads false at the wake, and
        // the stored 1 has turned it true once Build returns.
        obstacle->castShadows = false;
    });
    EXPECT_FLOAT_EQ(probe->renderScale, 0.75f);
    EXPECT_EQ(probe->textureLimit, 1);
    EXPECT_FLOAT_EQ(probe->shadowDistance, 55.0f);
    EXPECT_TRUE(probe->bloom);
    EXPECT_FALSE(probe->obstacleCasts);
    EXPECT_TRUE(obstacle->castShadows);
    // Waking the display leaves the chosen frame rate alone.
    EXPECT_EQ(probe->frameRate, 30);
    EXPECT_EQ(Screen::targetFrameRate, 30);
}

TEST_F(SettingsStartTest, ASoftwareRendererLightensAFreshProfileOnly) {
    struct Case {
        bool software;
        bool stored;
        bool shadowsOn;
        float scale;
    };
    // A fresh profile gets scale 0.75 with shadows, or 0.6 without them on a software renderer.
    // With stored choices the software renderer changes nothing: 0.9 and shadows stay.
    const Case cases[] = {{false, false, true, 0.75f}, {true, false, false, 0.6f}, {true, true, true, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "software " << c.software << ", stored " << c.stored);
        // The start stores the scale it picks, so without this the second case would find the
        // first one's 0.75 and no longer be fresh.
        Prefs::DeleteAll();
        if (c.stored) {
            // Here 0 means shadows on, the reverse of the obstacle and railing keys, where 0 is
            // off.
            Prefs::SetInt("_shadow_save", 0);
            Prefs::SetFloat("_pixle1_save", 0.9f);
        }
        QualitySettings::softwareRenderer = c.software;
        Build();
        // The flag is global and would leak into later tests.
        QualitySettings::softwareRenderer = false;
        EXPECT_EQ(QualitySettings::shadows != ShadowQuality::Disable, c.shadowsOn);
        EXPECT_FLOAT_EQ(Screen::renderScale, c.scale);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("_pixle1_save", 0.0f), c.scale);
    }
}

TEST_F(SettingsStartTest, TheFrameRateDisplayButtonsAreBoundToTheManagerAlone) {
    int sceneClicks = 0;
    Build([&](Scene&, SettingsManager& m) {
        // Added before the start, which drops it: both clicks below reach the manager's handlers
        // and the count stays 0.
        m.ShowFpsSettings.DontShowFpsBtn->onClick.AddListener([&] { ++sceneClicks; });
    });
    settings->ShowFpsSettings.DontShowFpsBtn->Click();
    EXPECT_FALSE(fpsObject->activeSelf());
    EXPECT_EQ(Prefs::GetInt("_show_fps_save"), 1);
    settings->ShowFpsSettings.ShowFpsBtn->Click();
    EXPECT_TRUE(fpsObject->activeSelf());
    EXPECT_EQ(sceneClicks, 0);
}

MeshRenderer& Tagged(Scene& s, const char* tag) {
    GameObject& g = s.Create(tag);
    g.tag = tag;
    return g.AddComponent<MeshRenderer>();
}

TEST_F(SettingsStartTest, AutomatedListsCollectTheTaggedRenderersAndTakeTheStoredChoice) {
    Prefs::SetInt("_obstacle_shadow_save", 0);
    Prefs::SetInt("_railing_shadow_save", 0);
    MeshRenderer *damageable = nullptr, *spike = nullptr, *side = nullptr, *hiddenSide = nullptr;
    Build([&](Scene& s, SettingsManager& m) {
        m.ObstacleShadow.automated = true;
        m.RailingShadow.automated = true;
        // Created before the Damageable one yet expected second, so the list's order comes from
        // the tags and not from creation.
        spike = &Tagged(s, "Spike");
        damageable = &Tagged(s, "Damageable");
        side = &Tagged(s, "Side");
        hiddenSide = &Tagged(s, "Side");
        hiddenSide->gameObject().SetActive(false);
        // Has the tag but no renderer, so it must add no entry: the list still holds two.
        s.Create("Bare").tag = "Damageable";
    });
    const auto& obstacles = settings->ObstacleShadow.Obstacles;
    ASSERT_EQ(obstacles.size(), 2u);
    EXPECT_EQ(obstacles[0].get(), damageable);
    EXPECT_EQ(obstacles[1].get(), spike);
    ASSERT_EQ(settings->RailingShadow.Railing.size(), 1u);
    EXPECT_EQ(settings->RailingShadow.Railing[0].get(), side);
    EXPECT_FALSE(damageable->castShadows || spike->castShadows || side->castShadows);
    EXPECT_TRUE(hiddenSide->castShadows);
    EXPECT_TRUE(obstacle->castShadows) << "the list set in the scene was replaced";
    settings->OnRailingShadow();
    EXPECT_TRUE(side->castShadows);
}

TEST_F(SettingsStartTest, ADisabledListStoresAndMarksButLeavesTheRenderers) {
    Build([](Scene&, SettingsManager& m) {
        m.ObstacleShadow.enabled = false;
        m.RailingShadow.enabled = false;
    });
    EXPECT_TRUE(obstacle->castShadows);
    settings->OnObstacleShadow();
    // Both renderers already cast, so this is the call that would show if a disabled list were
    // still applied.
    settings->OffRailingShadow();
    EXPECT_TRUE(obstacle->castShadows && railing->castShadows);
    EXPECT_EQ(Prefs::GetInt("_obstacle_shadow_save"), 1);
    EXPECT_EQ(
        Markers({settings->ObstacleShadow.ObstacleShadowOn, settings->ObstacleShadow.ObstacleShadowOff}),
        (std::vector<bool>{true, false}));
}
}  // namespace
