// What the renderer draws and how many draw calls it spends: batches of shared meshes and
// materials, culling masks, the view frustum, switched-off renderers.
#include "RenderFixture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderStats.h"

namespace {
using BatchingTest = RenderFixture;

// Holds one mesh and two materials for all cubes to share. Copies per cube would defeat the
// batching under test, which needs the same mesh and material.
struct Props {
    std::shared_ptr<Mesh> cube = std::make_shared<Mesh>(Primitives::Box({0.5f, 0.5f, 0.5f}));
    std::shared_ptr<Material> red = std::make_shared<Material>(Color::red);
    std::shared_ptr<Material> blue = std::make_shared<Material>(Color::blue);

    // The scene owns the new object; the returned reference lets a test switch it off later.
    GameObject& Place(Scene& s, float x, float z, const std::shared_ptr<Material>& m, int layer = 0) const {
        GameObject& g = s.Create("Cube");
        g.layer = layer;
        g.transform().SetPosition({x, 0, z});
        g.AddComponent<MeshFilter>().mesh = cube;
        g.AddComponent<MeshRenderer>().material = m;
        return g;
    }
};

TEST_F(BatchingTest, SharedMeshAndMaterialDrawInOneCallWhateverTheCount) {
    Props props;
    // Loads a new scene, draws one frame and returns its counts. Props lives outside, so every
    // scene uses the same mesh and materials.
    auto frameWith = [&](int reds, int blues) {
        Load([&](Scene& s) {
            // Rows of ten: cube 23 lands at x = 23 % 10 - 5 = -2 and z = 23 / 10 = 2.
            for (int i = 0; i < reds; ++i)
                props.Place(s, static_cast<float>(i % 10) - 5, static_cast<float>(i / 10), props.red);
            for (int i = 0; i < blues; ++i) props.Place(s, static_cast<float>(i % 10) - 5, -2, props.blue);
            Sun(s, {50, 30, 0});
            LookingAt(s, {0, 8, -12}, {0, 0, 2});
        });
        Frame();
        return RenderStats::lastFrame();
    };
    RenderStats ten = frameWith(10, 0), forty = frameWith(40, 0), mixed = frameWith(40, 5);
    EXPECT_EQ(ten.meshBatches, 1);
    EXPECT_EQ(ten.meshesDrawn, 10);
    EXPECT_EQ(forty.meshesDrawn, 40);
    EXPECT_EQ(forty.drawCalls, ten.drawCalls);
    EXPECT_EQ(forty.shadowCasters, 40);
    EXPECT_EQ(mixed.meshBatches, 2);
    EXPECT_EQ(mixed.drawCalls, forty.drawCalls + 2);  // one more scene batch, one more shadow batch
    // A box has 12 triangles, so 45 cubes give 540; the shadow batches add none to this count.
    EXPECT_EQ(mixed.triangles, 45 * 12);
}

TEST_F(BatchingTest, CamerasDrawOnlyVisibleLayersInTheirView) {
    Props props;
    Camera* main = nullptr;
    Camera* second = nullptr;
    GameObject* switchedOff = nullptr;
    GameObject* hidden = nullptr;
    Load([&](Scene& s) {
        for (int i = 0; i < 4; ++i) props.Place(s, static_cast<float>(i), 0, props.red);     // layer 0
        for (int i = 0; i < 3; ++i) props.Place(s, static_cast<float>(i), 2, props.red, 5);  // layer 5
        props.Place(s, 0, -30, props.red);  // behind the cameras
        switchedOff = &props.Place(s, -2, 0, props.red);
        hidden = &props.Place(s, -3, 0, props.red);
        main = &LookingAt(s, {0, 6, -10}, {0, 0, 1});
        second = &LookingAt(s, {0, 6, -10}, {0, 0, 1});
        second->depth = 1;
        second->clearFlags = CameraClearFlags::Depth;
    });
    // Covers both ways to switch off drawing: the renderer alone, and the whole object.
    switchedOff->GetComponent<MeshRenderer>()->SetEnabled(false);
    hidden->SetActive(false);

    struct Case {
        int mainMask, secondMask;
        bool secondOn;
        int drawn;
    };
    // Four cubes on layer 0 and three on layer 5 can be drawn; the one behind the cameras and the
    // two switched off never count. Masks ~(1 << 5) and 1 << 5 split them as 4 + 3 = 7, while two
    // cameras with full masks draw each cube twice, giving 14.
    const Case cases[] = {
        {~0, ~0, false, 7}, {~(1 << 5), ~0, false, 4},    {1 << 5, ~0, false, 3},
        {0, ~0, false, 0},  {~(1 << 5), 1 << 5, true, 7}, {~0, ~0, true, 14},
    };
    // The cases reuse one scene, so each sets both masks and the second camera's state; otherwise
    // settings from the case before would carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "masks " << c.mainMask << " / " << c.secondMask
                                        << (c.secondOn ? " two cameras" : ""));
        main->cullingMask = c.mainMask;
        second->cullingMask = c.secondMask;
        second->SetEnabled(c.secondOn);
        Frame();
        EXPECT_EQ(RenderStats::lastFrame().meshesDrawn, c.drawn);
    }
}
}  // namespace
