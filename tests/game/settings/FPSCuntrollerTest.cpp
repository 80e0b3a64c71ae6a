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

// The current rate is the frames of the last quarter second over its length; the average is the
// mean of those readings since the display woke.
TEST_F(FPSCuntrollerTest, ShowsTheAverageOfTheReadingsAndTheRateOverTheLastQuarterSecond) {
    Step(1, 1.0f / 50.0f);
    EXPECT_EQ(text->text, "Fps: 4.0 (4.00)") << "one frame in the first quarter second";
    Step(1, 1.0f / 25.0f);
    EXPECT_EQ(text->text, "Fps: 6.0 (8.00)");
    Step(10, 0.1f);
    EXPECT_EQ(text->text.substr(text->text.find('(')), "(10.00)") << "3 frames in the last 0.3 s";
    EXPECT_EQ(display->framesPassed, 12);
}

TEST_F(FPSCuntrollerTest, AFrameOfNextToNoLengthReadsAsTheFramesAroundIt) {
    Step(30, 1.0f / 60.0f);
    Step(1, 3e-6f);
    // 15 frames of the last quarter second and the short one; the first fifteen readings rose
    // from 4 to 60 as the first quarter second filled.
    EXPECT_EQ(text->text, "Fps: 46.6 (64.00)");
}

TEST_F(FPSCuntrollerTest, CountsOnlyFramesWhileShownAndOfSomeLength) {
    Step(20, 1.0f / 40.0f);
    display->gameObject().SetActive(false);
    Step(5, 1.0f / 10.0f);
    display->gameObject().SetActive(true);
    Step(1, 0.0f);
    EXPECT_EQ(display->framesPassed, 20);
    EXPECT_EQ(text->text.substr(text->text.find('(')), "(40.00)")
        << "the hidden frames are not in the window";
}

TEST_F(FPSCuntrollerTest, LeavesTheTargetFrameRateToTheSettings) {
    Screen::targetFrameRate = 30;
    Load([](Scene& s) { s.Create("Fps").AddComponent<FPSCuntroller>(); });
    Step();
    EXPECT_EQ(Screen::targetFrameRate, 30);
}
}  // namespace
