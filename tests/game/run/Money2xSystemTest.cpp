// The double-money record on its own: the amounts, the countdown and its time-out, and the two
// stages, on panels laid out as the record expects (second stage at child 6 of the win panel and
// child 7 of the game-over panel, a decoy object at the other index).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/run/Money2xSystem.h"
#include "support/WorldFixture.h"

namespace {
// Pointers into one panel of the loaded scene, which owns the objects. The tests use them to look
// at results without going through the child indices.
struct PanelParts {
    GameObject* panel = nullptr;
    Button* first = nullptr;
    Button* second = nullptr;
    GameObject* decoy = nullptr;
    Text* outLabel = nullptr;
    Text* collectedLabel = nullptr;
    GameObject* collected = nullptr;
};

class Money2xSystemTest : public WorldFixture {
protected:
    void SetUp() override {
        Load([this](Scene& scene) {
            win = Panel(scene, "Win", Money2xSystem::kWinSecondStage);
            over = Panel(scene, "Game Over", Money2xSystem::kGameOverSecondStage);
            // The record gets just the marker and has to reach the button and the panel through
            // its parents, so this nesting matters.
            m.WOutUI = win.first->gameObject().GetChild(0);
            m.GOutUI = over.first->gameObject().GetChild(0);
            m.WtimeSlider = &Countdown(scene);
            m.GtimeSlider = &Countdown(scene);
            m.WmoneyAmountTxt2X = &scene.Create("W2x").AddComponent<Text>();
            m.WmoneyAmountTxt1X = &scene.Create("W1x").AddComponent<Text>();
            m.GmoneyAmountTxt2X = &scene.Create("G2x").AddComponent<Text>();
            m.GmoneyAmountTxt1X = &scene.Create("G1x").AddComponent<Text>();
        });
        // The tests call StartTimeOut directly, so the frame time is set by hand to make each call
        // count as one physics step.
        Time::deltaTime = Time::fixedDeltaTime;
    }

    static Slider& Countdown(Scene& scene) {
        Slider& s = scene.Create("Countdown").AddComponent<Slider>();
        s.SetValue(1.0f);
        return s;
    }
    static Text& MarkerLabel(Scene& scene, GameObject& marker) {
        return scene.Create("Label", &marker.transform()).AddComponent<Text>();
    }
    // Fillers up to the second stage's index, the second stage, a decoy after it, and the first
    // stage with its time-out marker.
    static PanelParts Panel(Scene& scene, const char* name, int secondIndex) {
        PanelParts p;
        p.panel = &scene.Create(name);
        for (int i = 0; i < secondIndex; ++i) scene.Create("Filler", &p.panel->transform());
        GameObject& second = scene.Create("Second Stage", &p.panel->transform());
        second.SetActive(false);
        p.second = &second.AddComponent<Button>();
        // These two take indices 0 and 1, which puts the Collected marker at index 2 of the
        // button.
        scene.Create("Amount", &second.transform());
        scene.Create("Caption", &second.transform());
        p.collected = &scene.Create("Collected", &second.transform());
        p.collected->SetActive(false);
        p.collectedLabel = &MarkerLabel(scene, *p.collected);
        p.decoy = &scene.Create("Decoy", &p.panel->transform());
        p.decoy->SetActive(false);
        GameObject& first = scene.Create("First Stage", &p.panel->transform());
        p.first = &first.AddComponent<Button>();
        GameObject& out = scene.Create("Time Out", &first.transform());
        out.SetActive(false);
        p.outLabel = &MarkerLabel(scene, out);
        return p;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) m.StartTimeOut();
    }

    // A fresh fixture is built for each test, so flags such as Stop do not carry over from one to
    // the next.
    Money2xSystem m;
    PanelParts win, over;
};

TEST_F(Money2xSystemTest, DisplayUIWritesTheAmountOnBothStagesOfBothPanels) {
    struct Case {
        int amount;
        const char* text;
    };
    for (const Case c : {Case{0, "Get $0"}, Case{640, "Get $640"}, Case{1234568, "Get $1,234,568"}}) {
        // The amount is shown as passed in, so 640 reads $640; any doubling has to be done by the
        // caller.
        m.DisplayUI(c.amount);
        EXPECT_EQ(m.dubledMoney, c.amount);
        for (const Ref<Text>& t :
             {m.WmoneyAmountTxt2X, m.WmoneyAmountTxt1X, m.GmoneyAmountTxt2X, m.GmoneyAmountTxt1X})
            EXPECT_EQ(t->text, c.text) << t->gameObject().name;
    }
}

TEST_F(Money2xSystemTest, TheCountdownGivesFourSecondsThenMarksTimeOutAndDisablesTheFirstStage) {
    // 150 steps of 0.02 s are 3 s, which take 0.75 off a full slider.
    Steps(150);
    EXPECT_NEAR(m.WtimeSlider->value(), 0.25f, 1e-4f) << "0.25 a second over 3 s of physics steps";
    EXPECT_NEAR(m.GtimeSlider->value(), 0.25f, 1e-4f);
    // 198 steps in all leave 0.01, so the stage must still be open.
    Steps(48);
    EXPECT_TRUE(m.timeOuting);
    EXPECT_TRUE(win.first->interactable);
    // The slider is due to empty at step 200; going on to 201 leaves room for rounding in the
    // repeated subtraction.
    Steps(3);
    EXPECT_FALSE(m.timeOuting);
    for (const PanelParts* p : {&win, &over}) {
        EXPECT_TRUE(p->outLabel->gameObject().parentObject()->activeSelf());
        EXPECT_EQ(p->outLabel->text, "Time Out");
        EXPECT_FALSE(p->first->interactable);
        EXPECT_TRUE(p->first->gameObject().activeSelf()) << "the lost stage stays on show";
    }
    // Refilled because an empty slider could not show whether the countdown still moves it.
    m.GtimeSlider->SetValue(1.0f);
    Steps(10);
    EXPECT_FLOAT_EQ(m.GtimeSlider->value(), 1.0f) << "a timed-out countdown never runs again";
}

TEST_F(Money2xSystemTest, EitherSliderRunningOutTimesOutBothPanels) {
    // At 0.005 a step, 0.1 lasts 20 steps, and the 21st covers rounding. The win slider has then
    // lost just 0.105 and stands near 0.895, so its time-out must come from the other one.
    m.GtimeSlider->SetValue(0.1f);
    Steps(21);
    EXPECT_FALSE(m.timeOuting);
    EXPECT_GT(m.WtimeSlider->value(), 0.8f);
    EXPECT_EQ(win.outLabel->text, "Time Out");
    EXPECT_FALSE(win.first->interactable);
}

TEST_F(Money2xSystemTest, TheFirstStageClaimFreezesTheCountdownAndBringsTheSecondStage) {
    // One step short of the end, with about 0.005 left, is the tightest moment for a claim.
    Steps(199);
    // Set by hand in place of a claim. The 500 steps that follow would fill two and a half whole
    // countdowns.
    m.Stop = true;
    const float left = m.WtimeSlider->value();
    ASSERT_GT(left, 0.0f);
    Steps(500);
    EXPECT_FLOAT_EQ(m.WtimeSlider->value(), left);
    EXPECT_TRUE(m.timeOuting) << "frozen, not timed out";

    m.On2xAdFinish();
    for (const PanelParts* p : {&win, &over}) {
        EXPECT_FALSE(p->first->gameObject().activeSelf());
        EXPECT_TRUE(p->second->gameObject().activeSelf()) << p->panel->name;
        EXPECT_FALSE(p->decoy->activeSelf())
            << p->panel->name << ": the other panel's index is not its stage";
        EXPECT_TRUE(p->second->interactable);
    }
}

TEST_F(Money2xSystemTest, CollectingMarksBothSecondStagesAndDisablesThem) {
    // The second stage starts out hidden, so it is brought up first, as in a run where the money
    // is collected from it.
    m.On2xAdFinish();
    m.On2XMoneyColected();
    for (const PanelParts* p : {&win, &over}) {
        EXPECT_FALSE(p->second->interactable);
        EXPECT_TRUE(p->collected->activeSelf());
        EXPECT_EQ(p->collectedLabel->text, "Collected!");
    }
}

TEST_F(Money2xSystemTest, PanelsTheSceneLeftOutAreSkipped) {
    // None of the references is set here, so each call has to cope with missing sliders, labels
    // and markers.
    Money2xSystem bare;
    bare.DisplayUI(10);
    // Ten seconds at 0.25 a second would take 2.5 off a slider, far more than a full one holds.
    // The value is global, and SetUp puts it back for the next test.
    Time::deltaTime = 10.0f;
    bare.StartTimeOut();
    bare.On2xAdFinish();
    bare.On2XMoneyColected();
    EXPECT_EQ(bare.dubledMoney, 10);
    EXPECT_TRUE(bare.timeOuting) << "without sliders nothing runs out";
}
}  // namespace
