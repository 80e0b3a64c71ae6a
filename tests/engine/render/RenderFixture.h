#pragma once
// A headless world whose renderer draws into a small offscreen GL context (Mesa's software
// rasteriser), with helpers to build a scene and read the picture back.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/gl/RenderSystem.h"
#include "support/WorldFixture.h"

class Window;

class RenderFixture : public WorldFixture {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    RenderFixture();
    void SetUp() override { ASSERT_TRUE(window_) << "no offscreen GL context"; }

    /// Runs one frame and returns what it drew.
    Picture Frame();
    /// The pixel at (x, y) in window pixels from the bottom left, like screen points.
    static Color At(const Picture& p, int x, int y);
    /// The pixel where a world point shows through `camera`.
    static Color AtWorld(const Picture& p, const Camera& camera, const Vector3& world);

    static GameObject& Box(Scene& s, const Vector3& position, const Vector3& size,
                           std::shared_ptr<Material> material, int layer = 0);
    static Camera& LookingAt(Scene& s, const Vector3& from, const Vector3& at);
    static void Sun(Scene& s, const Vector3& euler);

    static std::shared_ptr<Window> window_;
};

/// Channels as 0..255 numbers, for readable expectations.
inline int R(const Color& c) {
    return static_cast<int>(c.r * 255.0f + 0.5f);
}
inline int G(const Color& c) {
    return static_cast<int>(c.g * 255.0f + 0.5f);
}
inline int B(const Color& c) {
    return static_cast<int>(c.b * 255.0f + 0.5f);
}
inline float Luma(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}
