// The game on both GL profiles, the desktop's OpenGL 3.3 core and the phone's OpenGL ES 3.0,
// through SDL's offscreen driver over Mesa: the same moment of the first level draws the same
// picture on both, and a short windowed stretch of it plays on both.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

struct Image {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> rgb{nullptr, stbi_image_free};
    size_t bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 3; }
};

Image Load(const fs::path& file) {
    Image image;
    int channels = 0;
    image.rgb.reset(stbi_load(file.c_str(), &image.width, &image.height, &channels, 3));
    return image;
}

class GlProfilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("sideslip-profiles-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the program on the first level with its own profile folder; the last frame goes to
    // NAME.png. Returns the exit code.
    int Play(const std::string& name, const std::string& flags) {
        std::string command = std::string("'") + SIDESLIP_BINARY + "' --scene 'Levels 1' --seed 7 " + flags +
                              " --data-dir '" + (dir_ / name).string() + "' --screenshot '" + Picture(name) +
                              "' >'" + (dir_ / (name + ".log")).string() + "' 2>&1";
        return WEXITSTATUS(std::system(command.c_str()));
    }
    std::string Picture(const std::string& name) const { return (dir_ / (name + ".png")).string(); }

    fs::path dir_;
};

TEST_F(GlProfilesTest, TheSameMomentOfTheFirstLevelLooksTheSameOnBoth) {
    // Headless frames are fixed steps, so both runs reach the same state.
    ASSERT_EQ(Play("core", "--headless --frames 150"), 0);
    ASSERT_EQ(Play("gles", "--headless --frames 150 --gles"), 0);
    Image core = Load(Picture("core")), gles = Load(Picture("gles"));
    ASSERT_TRUE(core.rgb && gles.rgb);
    ASSERT_EQ(core.width, gles.width);
    ASSERT_EQ(core.height, gles.height);
    double total = 0.0;
    size_t far = 0;
    for (size_t i = 0; i < core.bytes(); ++i) {
        int d = std::abs(core.rgb.get()[i] - gles.rgb.get()[i]);
        total += d;
        if (d > 16) ++far;
    }
    // Shader precision differs between the profiles: a channel may land a step or two apart.
    EXPECT_LT(total / static_cast<double>(core.bytes()), 1.0);
    EXPECT_LT(static_cast<double>(far) / static_cast<double>(core.bytes()), 0.005);
}

TEST_F(GlProfilesTest, AShortWindowedLevelPlaysOnBoth) {
    for (const char* profile : {"", "--gles"}) {
        SCOPED_TRACE(*profile ? profile : "desktop GL");
        std::string name = *profile ? "gles" : "core";
        ASSERT_EQ(Play(name, std::string("--frames 30 ") + profile), 0);
        Image picture = Load(Picture(name));
        ASSERT_TRUE(picture.rgb);
        std::set<int> colours;
        for (size_t i = 0; i < picture.bytes(); i += 3)
            colours.insert(picture.rgb.get()[i] << 16 | picture.rgb.get()[i + 1] << 8 |
                           picture.rgb.get()[i + 2]);
        EXPECT_GT(colours.size(), 200u);
    }
}
}  // namespace
