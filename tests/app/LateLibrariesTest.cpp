// The libraries that only a window, sound or the web need are opened when first needed: a
// headless start-up never loads them, and without them the game still starts and says why.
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
constexpr const char* kLateLibraries[] = {"libSDL2-2.0.so.0", "libcurl.so.4", "libopenal.so.1",
                                          "libfontconfig.so.1"};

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

TEST_F(LateLibrariesTest, AHeadlessLevelStartsAndPlaysWithoutThem) {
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

struct Missing {
    const char* name;
    std::vector<const char*> libraries;
    const char* flags;
    int exitCode;
    struct Line {
        const char* text;
        int least, most;  // how many lines hold it
    };
    std::vector<Line> lines;
};

// Runs of the program itself, with some late libraries replaced by files the loader refuses.
class LateLibraryRun : public ::testing::Test {
protected:
    // Each run has its own folder, named `run`, for its profile, its log and the files it writes.
    int Play(const std::string& run, const std::vector<const char*>& missing, const std::string& flags) {
        std::filesystem::create_directories(dir_ / run / "lib");
        for (const char* name : missing) WriteFile(dir_ / run / "lib" / name, "");
        std::string command = "cd '" + (dir_ / run).string() + "' && LD_LIBRARY_PATH='" +
                              (dir_ / run / "lib").string() + "' '" + SIDESLIP_BINARY +
                              "' --seed 1 --data-dir '" + (dir_ / run / "data").string() + "' " + flags +
                              " >'" + Log(run).string() + "' 2>&1";
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::filesystem::path Log(const std::string& run) const { return dir_ / run / "log.txt"; }
    int LogCount(const std::string& run, const std::string& text) const {
        const std::string log = ReadFile(Log(run));
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    TempDir dir_;
};

class WithoutLateLibrariesTest : public LateLibraryRun, public ::testing::WithParamInterface<Missing> {};

TEST_P(WithoutLateLibrariesTest, TheGameStillStartsAndSaysWhatIsMissing) {
    const Missing& m = GetParam();
    EXPECT_EQ(Play("run", m.libraries, m.flags), m.exitCode) << ReadFile(Log("run"));
    for (const Missing::Line& line : m.lines) {
        const int count = LogCount("run", line.text);
        EXPECT_TRUE(count >= line.least && count <= line.most) << line.text << ": " << count << "\n"
                                                               << ReadFile(Log("run"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutLateLibrariesTest,
    ::testing::Values(
        // The online clock asks, fails and asks again after its six-second waits. Its answers come
        // from another thread, so how many game seconds the first one takes varies.
        Missing{"NoCurlTheGarageIsOffline",
                {"libcurl.so.4"},
                "--headless --frames 1500 --time-host http://127.0.0.1:9",
                0,
                {{"Cannot load libcurl: ", 1, 1}, {"Failed to get online time", 2, 5}}},
        Missing{"NoSdlNoWindowAndNoSound",
                {"libSDL2-2.0.so.0", "libopenal.so.1"},
                "--frames 1",
                3,
                {{"Cannot open a window: ", 1, 1},
                 {"libSDL2-2.0.so.0", 1, 1},
                 {"Audio: OpenAL cannot be loaded", 1, 1}}},
        Missing{"NoEpoxyNoWindow",
                {"libepoxy.so.0"},
                "--frames 1",
                3,
                {{"Cannot open a window: no OpenGL: ", 1, 1}}},
        // Both faces of the UI's font, then the picture.
        Missing{"NoStbNoTextsAndNoPicture",
                {"libstb.so.0"},
                "--headless --frames 1 --screenshot garage.png",
                4,
                {{"Cannot load the font", 2, 2}, {"Cannot write the screenshot", 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

using WithoutFontconfigTest = LateLibraryRun;

// The UI then takes the packaged DejaVu file, the one fontconfig finds here too.
TEST_F(WithoutFontconfigTest, TheGarageDrawsItsLabelsTheSame) {
    const std::string flags = "--headless --frames 2 --screenshot '" + (dir_ / "garage.png").string() + "'";
    ASSERT_EQ(Play("with", {}, flags), 0) << ReadFile(Log("with"));
    const std::string with = ReadFile(dir_ / "garage.png");
    ASSERT_EQ(Play("without", {"libfontconfig.so.1"}, flags), 0) << ReadFile(Log("without"));
    EXPECT_FALSE(with.empty());
    EXPECT_TRUE(ReadFile(dir_ / "garage.png") == with);
}
}  // namespace
