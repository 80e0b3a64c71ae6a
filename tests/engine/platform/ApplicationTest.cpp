// Opening links: the address reaches the desktop's opener as one argument, never through a
// shell; refused and failing launches are logged.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace {
namespace fs = std::filesystem;

// A fake xdg-open first in PATH that writes its argument count and first argument to a file.
class OpenUrlTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("open-url-" + std::to_string(::getpid()));
    fs::path record = dir / "record";
    // getenv gives null for an unset variable, and a std::string must not be made from null.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        fs::create_directories(dir);
        std::ofstream script(dir / "xdg-open");
        // The script writes to record.tmp and then renames it, so a reader that sees the record
        // sees all of it. It holds the count, a newline and the address.
        script << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"" << (dir / "record.tmp").string()
               << "\"\nmv \"" << (dir / "record.tmp").string() << "\" \"" << record.string() << "\"\n";
        // Closing writes out the text, and Linux does not run a file that is still open for
        // writing.
        script.close();
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        // The old PATH stays behind the folder because the script needs mv.
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        Debug::SetConsoleEnabled(true);
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }

    // The opener runs on its own, so this looks every 10 ms for up to about 2 seconds. Without a
    // record it returns an empty string.
    std::string WaitForRecord() {
        for (int i = 0; i < 200 && !fs::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    LogCapture log;
};

TEST_F(OpenUrlTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    // A shell would split this at the spaces, & and ; and would run touch, leaving a file behind.
    const std::string url =
        "https://example.org/promo?a=1&b=two words;touch " + (dir / "pwned").string() + " $(id)";
    ASSERT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(WaitForRecord(), "1\n" + url);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(OpenUrlTest, RefusesOptionLikeAddressesAndReportsAMissingOpener) {
    // An opener would take a leading dash for an option.
    EXPECT_FALSE(Application::OpenURL("--help"));
    EXPECT_FALSE(Application::OpenURL(""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not opening"));

    setenv("PATH", "/nonexistent", 1);
    EXPECT_FALSE(Application::OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot open https://example.org"));
    EXPECT_FALSE(fs::exists(record));
}
}  // namespace
