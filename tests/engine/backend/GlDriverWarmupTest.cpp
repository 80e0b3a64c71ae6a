// The GL driver warm-up: a window opened after it (or without one) draws as ever.
#include <gtest/gtest.h>

#include "engine/backend/GlDriverWarmup.h"
#include "engine/backend/Window.h"
#include "engine/render/gl/Gl.h"

namespace {
std::shared_ptr<Window> OpenSmall() {
    WindowOptions o;
    o.offscreen = true;
    o.width = 32;
    o.height = 32;
    std::string error;
    auto window = Window::Open(o, &error);
    EXPECT_TRUE(window) << error;
    return window;
}

bool ClearsGreen() {
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(16, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] == 0 && pixel[1] == 255;
}

TEST(GlDriverWarmupTest, WindowsDrawWithoutAndAfterTheWarmup) {
    GlDriverWarmup::Wait();  // nothing started: returns at once
    {
        std::shared_ptr<Window> before = OpenSmall();
        ASSERT_TRUE(before);
        EXPECT_TRUE(ClearsGreen());
    }
    GlDriverWarmup warmup;
    std::shared_ptr<Window> after = OpenSmall();  // waits for it, then lets its display go
    ASSERT_TRUE(after);
    EXPECT_TRUE(ClearsGreen());
}

TEST(GlDriverWarmupTest, AWarmupNoWindowWaitedForEndsWithItsOwner) {
    { GlDriverWarmup unused; }
    GlDriverWarmup::Wait();
    std::shared_ptr<Window> window = OpenSmall();
    ASSERT_TRUE(window);
    EXPECT_TRUE(ClearsGreen());
}
}  // namespace
