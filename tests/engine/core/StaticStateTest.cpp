// The process-wide state a test may leave behind is back at its start values after one reset.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/StaticState.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/util/DeviceClock.h"

// Each value set here differs from its start value, so a check below can pass only if the reset
// reached that owner. A new owner needs both halves: a changed value above and its start value
// below.
TEST(StaticStateTest, OneResetPutsEveryRegisteredOwnerBack) {
    AudioListener::volume = 0.0f;
    Application::quitRequested = true;
    Screen::width = 640;
    Screen::renderScale = 0.5f;
    Screen::targetFrameRate = 30;
    QualitySettings::shadows = ShadowQuality::Disable;
    QualitySettings::masterTextureLimit = 2;
    DeviceClock::Set(1000);
    AppSettings::Set("autopilot", "1");

    StaticState::ResetAll();

    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    EXPECT_FALSE(Application::quitRequested);
    EXPECT_EQ(Screen::width, 1280);
    EXPECT_FLOAT_EQ(Screen::renderScale, 1.0f);
    EXPECT_EQ(Screen::targetFrameRate, 60);
    EXPECT_EQ(QualitySettings::shadows, ShadowQuality::All);
    EXPECT_EQ(QualitySettings::masterTextureLimit, 0);
    // The clock was pinned at 1000 seconds, and the system clock stands far beyond that. An exact
    // value cannot be expected, because real time moves on.
    EXPECT_GT(DeviceClock::UtcNowSeconds(), 1000) << "back on the system clock";
    EXPECT_TRUE(AppSettings::all().empty());
}
