// The GL driver warm-up: a window waits for an expected warm-up to have loaded the driver and
// then opens and draws as without one; with none expected it does not wait.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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

TEST(GlDriverWarmupTest, TheWindowWaitsForTheWarmupThenDraws) {
    using namespace std::chrono;
    constexpr auto kLate = milliseconds(100);
    const auto start = steady_clock::now();
    GlDriverWarmup::Expect();
    std::atomic<bool> loaded = false;
    std::thread loader([&] {
        // Late on purpose: the window must not go ahead of it.
        std::this_thread::sleep_for(kLate);
        GlDriverWarmup::Load();
        loaded = true;
    });
    GlDriverWarmup::Wait();
    EXPECT_GE(steady_clock::now() - start, kLate);
    std::shared_ptr<Window> window = OpenSmall();
    loader.join();
    ASSERT_TRUE(window);
    EXPECT_TRUE(loaded);

    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(16, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[0], 0);
}

TEST(GlDriverWarmupTest, WithoutAWarmupNothingWaits) {
    GlDriverWarmup::Wait();
    GlDriverWarmup::Release();
    EXPECT_TRUE(OpenSmall());
}
}  // namespace
