// Opening the sound device keeps the audio libraries' own error lines off the console: on a
// machine without sound the one line there is the game's own.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "support/ScopedEnv.h"

namespace {
TEST(OpenAlDeviceTest, OpeningTheDevicePrintsNoLineOfTheLibrariesOwn) {
    // The machine's own device rather than the tests' null driver, so that without a sound card
    // OpenAL Soft and ALSA have something to complain about. OpenAL reads this at its first call
    // in the process, which is this one when the test runs alone, as ctest runs it.
    ScopedEnv drivers("ALSOFT_DRIVERS", nullptr);
    ScopedEnv level("ALSOFT_LOGLEVEL", nullptr);
    LogCapture log;
    ::testing::internal::CaptureStderr();
    auto audio = AudioSystem::CreateWithDevice();
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(console.find("AL lib"), std::string::npos) << console;
    EXPECT_EQ(console.find("ALSA lib"), std::string::npos) << console;
    if (log.Contains("playing without sound")) {
        EXPECT_NE(console.find("Audio: no audio device could be opened; playing without sound"),
                  std::string::npos)
            << "the game's own line stays";
    }
}
}  // namespace
