// Camera data without a renderer: layers in the mask, projecting points, the main camera.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/WorldFixture.h"

namespace {
using CameraTest = WorldFixture;

// A camera renders a layer when that layer's bit is set in its mask. A fresh camera answers true
// for layers 0 and 31, the two ends of the range, and mask 1 << 8 then leaves layer 8 and takes
// layer 0 away.
TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera* cam = nullptr;
    Load([&](Scene& s) { cam = &s.Create("Cam").AddComponent<Camera>(); });
    EXPECT_TRUE(cam->Renders(0));
    EXPECT_TRUE(cam->Renders(31));
    cam->cullingMask = 1 << 8;
    EXPECT_TRUE(cam->Renders(8));
    EXPECT_FALSE(cam->Renders(0));
    // Numbers outside 0..31 must answer false without being shifted: shifting a 32-bit value by -1
    // or 32 is undefined in C++, so a bare bit test could return anything.
    EXPECT_FALSE(cam->Renders(-1));
    EXPECT_FALSE(cam->Renders(32));
}

TEST_F(CameraTest, WorldToScreenPointUsesTheLeftHandedView) {
    Screen::width = 1280;
    Screen::height = 720;
    Camera* cam = nullptr;
    Load([&](Scene& s) {
        GameObject& g = s.Create("Cam");
        g.transform().SetPosition({0, 0, -10});
        cam = &g.AddComponent<Camera>();
    });
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    // The camera stands at z = -10, unrotated, and looks along +z, so the origin is 10 ahead; z
    // holds that distance, not a 0..1 depth.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    Vector3 right = cam->WorldToScreenPoint({1, 1, 0});  // x right and y up on screen too
    EXPECT_GT(right.x, 640.0f);
    EXPECT_GT(right.y, 360.0f);
    // The top of the view at 10 m with a 60 degree field of view.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10.0f * std::tan(Mathf::Deg2Rad * 30.0f), 0}).y, 720.0f, 0.01f);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    Camera *first = nullptr, *second = nullptr;
    Load([&](Scene& s) {
        // Created first but untagged, so it would win if main() went by order alone.
        s.Create("Plain").AddComponent<Camera>();
        GameObject& a = s.Create("A");
        a.tag = "MainCamera";
        first = &a.AddComponent<Camera>();
        GameObject& b = s.Create("B");
        b.tag = "MainCamera";
        second = &b.AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object must rule a camera out just as disabling the component did above.
    // "Plain" is still active, yet main() gives null and does not fall back to it.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
}  // namespace
