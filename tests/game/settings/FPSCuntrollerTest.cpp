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

// The current rate is the frames of the last quarter second over their time; the average is the
// mean of those readings since the display woke.
TEST_F(FPSCuntrollerTest, ShowsTheAverageOfTheReadingsAndTheRateOverTheLastQuarterSecond) {
    Step(1, 1.0f / 50.0f);
    EXPECT_EQ(text->text, "Fps: 50.0 (50.00)");
    Step(1, 1.0f / 25.0f);
    EXPECT_EQ(text->text, "Fps: 41.7 (33.33)") << "2 frames in 0.06 s";
    Step(1, 0.03f);
    EXPECT_EQ(text->text, "Fps: 38.9 (33.33)") << "3 frames in 0.09 s";
    EXPECT_EQ(display->framesPassed, 3);
    Step(10, 0.1f);
    EXPECT_EQ(text->text.substr(text->text.find('(')), "(10.00)") << "only the last quarter second counts";
}

TEST_F(FPSCuntrollerTest, AFrameOfNextToNoLengthReadsAsTheFramesAroundIt) {
    Step(30, 1.0f / 60.0f);
    Step(1, 3e-6f);
    // 15 frames of the last quarter second and the short one: 16 frames in 0.25 s.
    EXPECT_EQ(text->text, "Fps: 60.1 (64.00)");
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
