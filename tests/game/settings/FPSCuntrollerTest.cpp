#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "game/settings/FPSCuntroller.h"
#include "support/WorldFixture.h"

namespace {
class FPSCuntrollerTest : public WorldFixture {
protected:
    FPSCuntrollerTest() {
        Load([this](Scene& s) {
            GameObject& g = s.Create("Fps");
            text = &g.AddComponent<Text>();
            display = &g.AddComponent<FPSCuntroller>();
            display->FpsText = text;
        });
    }
    Text* text = nullptr;
    FPSCuntroller* display = nullptr;
};

TEST_F(FPSCuntrollerTest, ShowsTheAverageSinceWakingAndTheLastFrame) {
    Step(1, 1.0f / 50.0f);
    EXPECT_EQ(text->text, "Fps: 50.0 (50.00)");
    Step(1, 1.0f / 25.0f);
    EXPECT_EQ(text->text, "Fps: 37.5 (25.00)");
    Step(1, 0.03f);
    EXPECT_EQ(text->text, "Fps: 36.1 (33.33)");
    EXPECT_EQ(display->framesPassed, 3);
}

TEST_F(FPSCuntrollerTest, CountsOnlyFramesWhileShownAndOfSomeLength) {
    Step(2, 1.0f / 40.0f);
    display->gameObject().SetActive(false);
    Step(5, 1.0f / 10.0f);
    display->gameObject().SetActive(true);
    Step(1, 0.0f);
    EXPECT_EQ(display->framesPassed, 2);
    EXPECT_EQ(text->text, "Fps: 40.0 (40.00)");
}

TEST_F(FPSCuntrollerTest, LeavesTheTargetFrameRateToTheSettings) {
    Screen::targetFrameRate = 30;
    Load([](Scene& s) { s.Create("Fps").AddComponent<FPSCuntroller>(); });
    Step();
    EXPECT_EQ(Screen::targetFrameRate, 30);
}
}  // namespace
