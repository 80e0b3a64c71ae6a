// Pictures drawn offscreen by the software rasteriser: a lit scene, the overlay camera, shadows,
// the texture limit and the post effect switches.
#include <algorithm>
#include <set>

#include "RenderFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

namespace {
using RenderTest = RenderFixture;

std::shared_ptr<Material> Matte(uint32_t hex) {
    return std::make_shared<Material>(Color::Hex(hex));
}

TEST_F(RenderTest, LitSceneShowsSkyGroundAndShadedFaces) {
    Camera* cam = nullptr;
    Load([&](Scene& s) {
        Box(s, {0, -0.5f, 0}, {40, 1, 40}, Matte(0x60a040));
        Box(s, {0, 1, 0}, {2, 2, 2}, Matte(0xffffff));
        Sun(s, {50, -30, 0});
        cam = &LookingAt(s, {4, 5, -7}, {0, 0.5f, 0});
    });
    Picture p = Frame();
    // Each pixel is packed into 24 bits without alpha, so the set counts distinct colours. A blank
    // picture would give one, and a few flat fills only a handful.
    std::set<uint32_t> colors;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        colors.insert(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
    EXPECT_GT(colors.size(), 50u);

    // The camera looks down by about 29 degrees and sees 30 degrees above its axis, which puts the
    // level horizon near y = 265 of 270. Row 268 is above it; a sample much lower could land on
    // the ground if the scene grew.
    Color sky = At(p, kWidth / 2, kHeight - 2);
    Color ground = AtWorld(p, *cam, {-6, 0, 4});
    EXPECT_GT(B(sky), R(sky));
    EXPECT_GT(G(ground), B(ground));
    // Flat shading: the top and the two faces turned to the camera each get their own shade.
    Color top = AtWorld(p, *cam, {0, 2, 0}), front = AtWorld(p, *cam, {0, 1, -1}),
          side = AtWorld(p, *cam, {1, 1, 0});
    // The samples are the centres of three faces of the white box, all turned towards a camera at
    // +x, +y and -z. As the material has no tint, one channel is enough to compare shades.
    EXPECT_NE(R(top), R(front));
    EXPECT_NE(R(front), R(side));
}

TEST_F(RenderTest, OverlayCameraDrawsItsLayerOnTopOfNearerObjects) {
    constexpr int kTop = 8;
    for (bool overlay : {false, true}) {
        SCOPED_TRACE(overlay ? "with the overlay camera" : "main camera only");
        Load([&](Scene& s) {
            Box(s, {0, 0, 0}, {8, 8, 0.2f}, Matte(0x2040ff));  // the wall in front
            auto glow = std::make_shared<Material>(Color::Hex(0xff2020));
            glow->emission = Color::Hex(0xff0000);
            Box(s, {0, 0, 5}, {2, 2, 2}, glow, kTop);  // behind it, on "Top"
            Sun(s, {50, 20, 0});
            Camera& main = LookingAt(s, {0, 0, -10}, {0, 0, 0});
            // The main camera leaves the layer out in both runs, so the red box can reach the
            // picture only through the overlay camera.
            main.cullingMask = ~(1 << kTop);
            if (overlay) {
                // As a child with no offset of its own, the overlay sees from exactly the main
                // camera's place and direction.
                GameObject& o = s.Create("Overlay", &main.transform());
                Camera& top = o.AddComponent<Camera>();
                top.depth = 1;
                // Clearing depth alone keeps the main camera's colours but forgets how near the
                // wall was. The box at z = 5 then passes the depth test although the wall stands
                // at z = 0; a full clear would lose the wall around it.
                top.clearFlags = CameraClearFlags::Depth;
                top.cullingMask = 1 << kTop;
            }
        });
        Color centre = At(Frame(), kWidth / 2, kHeight / 2);
        if (overlay) {
            EXPECT_GT(R(centre), 200);
            EXPECT_LT(B(centre), 100);
        } else {
            EXPECT_GT(B(centre), R(centre) + 60);
        }
    }
}

TEST_F(RenderTest, ShadowsFollowQualityLightAndCasterSwitch) {
    // A shadow needs all three: a quality other than Disable, a light with shadows, and a caster
    // that casts. The last three cases take away one of these at a time.
    struct Case {
        ShadowQuality quality;
        LightShadows light;
        bool casts;
        bool shadowed;
    };
    const Case cases[] = {
        {ShadowQuality::All, LightShadows::Soft, true, true},
        {ShadowQuality::HardOnly, LightShadows::Soft, true, true},
        {ShadowQuality::All, LightShadows::Hard, true, true},
        {ShadowQuality::Disable, LightShadows::Soft, true, false},
        {ShadowQuality::All, LightShadows::None, true, false},
        {ShadowQuality::All, LightShadows::Soft, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << static_cast<int>(c.quality) << ", light "
                                        << static_cast<int>(c.light) << ", casts " << c.casts);
        QualitySettings::shadows = c.quality;
        Camera* cam = nullptr;
        Load([&](Scene& s) {
            Box(s, {0, -0.5f, 0}, {40, 1, 40}, Matte(0xc0c0c0));
            Box(s, {0, 2, 0}, {1, 1, 1}, Matte(0xffffff)).GetComponent<MeshRenderer>()->castShadows = c.casts;
            GameObject& sun = s.Create("Sun");
            // The box's centre is 2 above the ground, so its shadow shifts by 2 / tan(60°) = 1.15
            // along z. With the cube's size counted in, it covers about z = 0.37 to 1.94.
            sun.transform().SetEulerAngles(
                {60, 0, 0});  // down and towards +z: the shadow falls near z = 1.15
            sun.AddComponent<Light>().shadows = c.light;
            // Camera and target share z = 1.15 while the box ends at z = 0.5, so the line of sight
            // to the shadow passes beside the box.
            cam = &LookingAt(s, {8, 8, 1.15f}, {0, 0, 1.15f});
        });
        Picture p = Frame();
        // Both points lie on the same ground under the same sun, and z = 4 is well clear of the
        // shadow. Comparing them avoids fixing an absolute brightness.
        float under = Luma(AtWorld(p, *cam, {0, 0, 1.15f})), open = Luma(AtWorld(p, *cam, {0, 0, 4.0f}));
        if (c.shadowed)
            EXPECT_LT(under, open * 0.8f);
        else
            EXPECT_NEAR(under, open, 0.03f);
    }
}

TEST_F(RenderTest, TextureLimitDropsTheLargestMipLevel) {
    // A 2x2 checker seen up close: full size shows both squares, limit 1 shows their average.
    auto checker = std::make_shared<Texture2D>(2, 2, Color::black);
    checker->SetPixel(1, 0, Color::white);
    checker->SetPixel(0, 1, Color::white);
    // Point filtering keeps the squares unblended; with smoothing, samples near a border would mix
    // and weaken the contrast measured at limit 0.
    checker->filterMode = FilterMode::Point;
    auto mat = std::make_shared<Material>(Color::white);
    mat->mainTexture = checker;
    mat->emission = Color::black;
    for (int limit : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "limit " << limit);
        // Both runs draw the same texture object with the same renderer, so the new limit has to
        // take effect on a texture that has already been drawn.
        QualitySettings::masterTextureLimit = limit;
        Load([&](Scene& s) {
            // There is no sun in this scene. Even white ambient light and no fog leave the texture
            // as the only source of difference between the two samples.
            RenderSettings::current().fog = false;
            RenderSettings::current().ambientSkyColor = RenderSettings::current().ambientGroundColor =
                Color::white;
            GameObject& quad = s.Create("Quad");
            quad.transform().SetEulerAngles({-90, 0, 0});  // faces the camera at -z
            auto mesh = std::make_shared<Mesh>(Primitives::Plane(1, 1));
            mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            quad.AddComponent<MeshFilter>().mesh = mesh;
            quad.AddComponent<MeshRenderer>().material = mat;
            LookingAt(s, {0, 0, -1}, {0, 0, 0});
        });
        Picture p = Frame();
        // At distance 1 the quad's half height of 0.5 covers about 117 pixels, so 40 pixels left
        // and right of the middle fall well inside two neighbouring squares, one black and one
        // white. The smaller level is a single texel averaged from two of each, so both samples
        // become the same grey.
        Color a = At(p, kWidth / 2 - 40, kHeight / 2 - 40), b = At(p, kWidth / 2 + 40, kHeight / 2 - 40);
        if (limit == 0)
            EXPECT_GT(std::abs(R(a) - R(b)), 150);
        else
            EXPECT_LT(std::abs(R(a) - R(b)), 10);
    }
}

TEST_F(RenderTest, PostEffectStagesEachChangeThePicture) {
    // A mid-grey screen with one small glowing square in the middle.
    auto frame = [&](bool bloom, bool vignette, bool grade) {
        Load([&](Scene& s) {
            auto glow = std::make_shared<Material>(Color::white);
            glow->emission = Color::white;
            Box(s, {0, 0, 0}, {0.4f, 0.4f, 0.1f}, glow);
            Camera& cam = LookingAt(s, {0, 0, -6}, {0, 0, 0});
            cam.clearFlags = CameraClearFlags::SolidColor;
            cam.backgroundColor = Color(0.4f, 0.4f, 0.4f);
            PostEffect& pe = cam.gameObject().AddComponent<PostEffect>();
            pe.bloom = bloom;
            // The threshold lies between the background at 0.4 and the white square, so only the
            // square should glow.
            pe.bloomThreshold = 0.8f;
            pe.vignette = vignette;
            pe.brightnessContrast = grade;
            // Set in all the runs, yet the plain picture must still read 0.4 * 255 = 102: a stage
            // that is switched off has to ignore its values.
            pe.brightness = 0.1f;
            pe.contrast = 1.0f;
        });
        return Frame();
    };
    Picture plain = frame(false, false, false);
    Picture bloom = frame(true, false, false), vignette = frame(false, true, false),
            grade = frame(false, false, true);
    int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_NEAR(R(At(plain, 5, 5)), 102, 2);
    // The square is 0.2 to each side at a distance of about 6, which is roughly 8 pixels. A sample
    // 18 pixels out is therefore background, brightened by the bloom alone.
    EXPECT_GT(R(At(bloom, cx + 18, cy)), R(At(plain, cx + 18, cy)) + 5);  // glow beyond the square
    EXPECT_LT(R(At(vignette, 2, 2)), R(At(plain, 2, 2)) - 15);            // darker corners
    // The vignette may darken the corners but has to leave the area around the middle as it was.
    EXPECT_NEAR(R(At(vignette, cx + 60, cy)), R(At(plain, cx + 60, cy)), 2);
    EXPECT_NEAR(R(At(grade, 5, 5)), 102 + 26, 3);  // brightness +0.1
}

TEST_F(RenderTest, RenderScaleKeepsTheWindowSizedPicture) {
    // Stays set after this test; the fixture's constructor puts it back to 1 for the next.
    Screen::renderScale = 0.5f;
    Load([&](Scene& s) {
        Box(s, {0, 0, 0}, {2, 2, 2}, Matte(0xff0000));
        Sun(s, {50, 30, 0});
        LookingAt(s, {0, 0, -6}, {0, 0, 0});
    });
    Picture p = Frame();
    EXPECT_EQ(p.width, kWidth);
    EXPECT_EQ(p.height, kHeight);
    EXPECT_GT(R(At(p, kWidth / 2, kHeight / 2)), 120);
    // Sky near the top edge shows that the scaled picture fills the window. Copied without
    // enlarging, a half-size picture would reach only 135 of the 270 rows.
    EXPECT_GT(B(At(p, kWidth / 2, kHeight - 3)), 120);
}

TEST_F(RenderTest, SwayingMaterialLeansTheMeshOverTimeAndAStillOneDoesNot) {
    constexpr int kFramesPerSway = 4;
    for (float sway : {0.0f, 20.0f}) {
        SCOPED_TRACE(sway);
        auto pole = Matte(0xffffff);
        pole->sway = sway;
        // One sway lasts exactly as many frames as the loop below draws, so the samples cover a
        // whole swing and meet the lean to either side.
        pole->swayPeriod = kFramesPerSway * kFrame;
        Camera* cam = nullptr;
        Load([&](Scene& s) {
            Box(s, {0, 0, 0}, {0.4f, 8, 0.4f}, pole);
            Sun(s, {50, 30, 0});
            cam = &LookingAt(s, {0, 0, -12}, {0, 0, 0});
        });
        // Over one sway the sideways lean turns from one side to the other, so the sky just
        // beside the pole's top is covered on one side, then on the other.
        float least = 1.0f, most = -1.0f;
        // A brightness difference lies between -1 and 1, so the first frame replaces both starting
        // values.
        for (int i = 0; i < kFramesPerSway; ++i) {
            Picture p = Frame();
            // The pole is 0.2 wide to each side and ends at y = 4, so both points, 0.6 out and
            // near the top, show sky while it stands straight. When it leans over one of them, the
            // difference moves to one sign, and to the other sign half a sway later.
            float beside = Luma(AtWorld(p, *cam, {0.6f, 3.6f, 0})) - Luma(AtWorld(p, *cam, {-0.6f, 3.6f, 0}));
            least = std::min(least, beside);
            most = std::max(most, beside);
        }
        if (sway == 0.0f) {
            // Only the change between frames is checked, not that the difference is zero, so a sky
            // that is not quite even from left to right does not matter.
            EXPECT_NEAR(least, most, 0.02f);
        } else {
            EXPECT_LT(least, -0.1f);
            EXPECT_GT(most, 0.1f);
        }
    }
}
}  // namespace
