// A window opened on a thread of its own and taken by another: the taker draws through it and
// sees its size; a window never taken is closed; a failure comes back with its reason.
#include "engine/backend/WindowOpening.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/gl/Gl.h"
#include "support/ScopedEnv.h"

namespace {
WindowOptions Small(int width, int height) {
    WindowOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    return o;
}

bool ClearsGreen() {
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] == 0 && pixel[1] == 255;
}

class WindowOpeningTest : public ::testing::Test {
protected:
    // Opening a window writes its size into the static Screen fields, so they are put back to 1280
    // x 720 after each test, whichever way it ended; tests that run later would otherwise start
    // with a size like 48 x 40.
    ~WindowOpeningTest() override {
        Screen::width = 1280;
        Screen::height = 720;
    }
};

TEST_F(WindowOpeningTest, TheTakerDrawsThroughTheWindowAndReadsItsSizeOnce) {
    WindowOpening opening(Small(48, 40));
    std::string error;
    std::shared_ptr<Window> window = opening.Take(&error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(Screen::width, 48);
    EXPECT_EQ(Screen::height, 40);
    EXPECT_TRUE(ClearsGreen());

    // A second Take hands out nothing and replaces the error text, since the first one moved the
    // window to its taker.
    EXPECT_FALSE(opening.Take(&error));
    EXPECT_EQ(error, "the window was already taken");
}

TEST_F(WindowOpeningTest, AWindowNeverTakenIsClosedWithItsOpening) {
    { WindowOpening unused(Small(16, 16)); }
    std::string error;
    std::shared_ptr<Window> next = Window::Open(Small(32, 32), &error);
    ASSERT_TRUE(next) << error;
    EXPECT_EQ(Screen::width, 32);
    EXPECT_TRUE(ClearsGreen());
}

TEST_F(WindowOpeningTest, WithoutADisplayTheReasonComesBack) {
    // Declared before the opening, so the variables are in place before its thread starts and come
    // back only after the opening is destroyed.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    WindowOptions visible = Small(16, 16);
    // Small asks for an offscreen window; only a visible one gets the refusal expected here.
    visible.offscreen = false;
    WindowOpening opening(visible);
    std::string error;
    EXPECT_FALSE(opening.Take(&error));
    EXPECT_EQ(error, "no display (DISPLAY and WAYLAND_DISPLAY are not set)");
}
}  // namespace
