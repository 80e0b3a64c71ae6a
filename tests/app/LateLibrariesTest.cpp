// The libraries that only a window or the web needs are opened when first needed: a headless
// start-up never loads them, and without them the game still starts, offline and headless.
#include <gtest/gtest.h>
#include <link.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Systems.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {
constexpr const char* kLateLibraries[] = {"libSDL2-2.0.so.0", "libcurl.so.4"};

// The late libraries this process has loaded, by the loader's own list.
std::vector<std::string> LoadedLateLibraries() {
    std::vector<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            for (const char* name : kLateLibraries)
                if (std::strstr(info->dlpi_name, name))
                    static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &found);
    return found;
}

class LateLibrariesTest : public WorldFixture {};

TEST_F(LateLibrariesTest, AHeadlessLevelStartsAndPlaysWithoutSdlOrCurl) {
    // In a fresh copy of this program, so a window that an earlier test opened here cannot count.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SceneManager::ClearRegistry();
            RegisterContent();
            InstallSystems(world, {.headless = true});
            if (!world.LoadSceneNow("Levels 1")) std::exit(2);
            Step(60);
            for (const std::string& name : LoadedLateLibraries())
                std::fprintf(stderr, "loaded %s\n", name.c_str());
            std::exit(LoadedLateLibraries().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The program itself, with every late library replaced by a file the loader refuses.
class WithoutLateLibrariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(dir_ / "lib");
        for (const char* name : kLateLibraries) WriteFile(dir_ / "lib" / name, "");
    }

    int Play(const std::string& flags) {
        std::string command = "LD_LIBRARY_PATH='" + (dir_ / "lib").string() + "' '" + SIDESLIP_BINARY +
                              "' --seed 1 --data-dir '" + (dir_ / "data").string() + "' " + flags + " >'" +
                              Log().string() + "' 2>&1";
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::filesystem::path Log() const { return dir_ / "log.txt"; }
    int LogCount(const std::string& text) const {
        const std::string log = ReadFile(Log());
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    TempDir dir_;
};

TEST_F(WithoutLateLibrariesTest, TheGarageGoesOfflineAndSaysWhyOnce) {
    // Seven seconds: the online clock asks, fails and asks again after its six-second wait.
    ASSERT_EQ(Play("--headless --frames 420 --time-host http://127.0.0.1:9"), 0);
    EXPECT_EQ(LogCount("Cannot load libcurl: "), 1);
    EXPECT_EQ(LogCount("Failed to get online time"), 2);
}

TEST_F(WithoutLateLibrariesTest, AWindowedStartSaysItCannotOpenAWindow) {
    EXPECT_EQ(Play("--frames 1"), 3);
    EXPECT_EQ(LogCount("Cannot open a window: "), 1);
    EXPECT_EQ(LogCount("libSDL2-2.0.so.0"), 1);
}
}  // namespace
