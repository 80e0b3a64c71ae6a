// The received panel: which layout each payout shows, its labels, and layouts a scene left out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/run/RecivedSystem.h"
#include "support/WorldFixture.h"

namespace {
// The panel under test is a plain member, not a component, so SetUp wires its references by hand
// to objects in a small scene.
class RecivedSystemTest : public WorldFixture {
protected:
    void SetUp() override {
        Load([this](Scene& scene) {
            // Captures frame by reference: it is still null here and is read only when a layout is
            // made, so the frame must be created before the first call.
            auto layout = [&](const char* name) -> GameObject& {
                GameObject& g = scene.Create(name, &frame->transform());
                g.SetActive(false);
                return g;
            };
            auto label = [&](GameObject& parent) -> Text& {
                return scene.Create("Label", &parent.transform()).AddComponent<Text>();
            };
            frame = &scene.Create("Recived Panel");
            // The frame and its layouts start hidden, so a test can tell that a show call made
            // them visible.
            frame->SetActive(false);
            r.RecivedPanel = frame;
            r.MoneyRecivedPanel = &layout("Money");
            r.MoneyRecivedTxt = &label(*r.MoneyRecivedPanel);
            r.DiamondRecivedPanel = &layout("Diamonds");
            r.DiamondRecivedTxt = &label(*r.DiamondRecivedPanel);
            r.MoneyAndDiamondRecivedPanel = &layout("Both");
            // The combined layout has a money and a diamond label of its own, separate from those
            // of the single layouts.
            r.MoneyRecivedTxt2 = &label(*r.MoneyAndDiamondRecivedPanel);
            r.DiamondRecivedTxt2 = &label(*r.MoneyAndDiamondRecivedPanel);
        });
    }
    // Which layouts show, in the order money, diamonds, both.
    std::string Shown() const {
        // One character for each layout, 'x' when active and '-' when not; "--x" means only the
        // combined one shows. Reading activeSelf keeps the result independent of whether the frame
        // is active.
        std::string s;
        for (const Ref<GameObject>& g :
             {r.MoneyRecivedPanel, r.DiamondRecivedPanel, r.MoneyAndDiamondRecivedPanel})
            s += g->activeSelf() ? 'x' : '-';
        return s;
    }

    GameObject* frame = nullptr;
    RecivedSystem r;
};

// The cases run on the same panel without a reset of the layouts, so each call must also hide the
// layout its predecessor left showing.
TEST_F(RecivedSystemTest, EachPayoutShowsItsOwnLayoutWithItsLabels) {
    // Holds the call, the expected layout pattern and the expected text of all four labels, so a
    // payout written to the wrong label is caught too.
    struct Case {
        const char* name;
        std::function<void(RecivedSystem&)> show;
        const char* shown;
        const char* money;
        const char* diamonds;
        const char* money2;
        const char* diamonds2;
    };
    const Case cases[] = {
        {"money", [](RecivedSystem& s) { s.ShowMoneyRecivedPanel(4521); }, "x--", "$4,521", "", "", ""},
        {"diamonds", [](RecivedSystem& s) { s.ShowDiamondRecivedPanel(1200); }, "-x-", "", "1,200", "", ""},
        {"both", [](RecivedSystem& s) { s.ShowMoney_And_DiamondRecivedPanel(2500, 7); }, "--x", "", "",
         "2,500", "7"},
    };
    // Shown one after another, as the panel is reused: the last call decides the layout.
    r.ShowMoney_And_DiamondRecivedPanel(1, 1);
    for (const Case& c : cases) {
        // Cleared before each call, so text left from the previous case can't pass for newly
        // written text.
        for (const Ref<Text>& t :
             {r.MoneyRecivedTxt, r.DiamondRecivedTxt, r.MoneyRecivedTxt2, r.DiamondRecivedTxt2})
            t->text.clear();
        // Hidden again, so the check after the call proves that this call opened the frame.
        frame->SetActive(false);
        c.show(r);
        EXPECT_TRUE(frame->activeSelf()) << c.name;
        EXPECT_EQ(Shown(), c.shown) << c.name;
        EXPECT_EQ(r.MoneyRecivedTxt->text, c.money) << c.name;
        EXPECT_EQ(r.DiamondRecivedTxt->text, c.diamonds) << c.name;
        EXPECT_EQ(r.MoneyRecivedTxt2->text, c.money2) << c.name;
        EXPECT_EQ(r.DiamondRecivedTxt2->text, c.diamonds2) << c.name;
    }
}

// A null reference stands for a layout the scene doesn't have. The call must still open the frame
// and must not fall back to one of the other layouts.
TEST_F(RecivedSystemTest, LayoutsTheSceneLeftEmptyAreSkipped) {
    r.MoneyAndDiamondRecivedPanel = nullptr;
    r.MoneyRecivedTxt2 = nullptr;
    r.DiamondRecivedTxt2 = nullptr;
    r.ShowMoney_And_DiamondRecivedPanel(10, 2);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_FALSE(r.MoneyRecivedPanel->activeSelf());
    EXPECT_FALSE(r.DiamondRecivedPanel->activeSelf());

    // Only the reference to the layout is dropped. Its label is still set, so the amount must be
    // written although there is no layout to show.
    r.MoneyRecivedPanel = nullptr;
    r.ShowMoneyRecivedPanel(3000);
    EXPECT_EQ(r.MoneyRecivedTxt->text, "$3,000") << "the label is still written";
}
}  // namespace
