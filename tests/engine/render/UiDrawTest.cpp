// The UI over the picture: text in its rect, image fills and corners, button tints, and
// elements that are hidden.
#include "RenderFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
using UiDrawTest = RenderFixture;

// A canvas over a black screen (no camera).
GameObject& CanvasRoot(Scene& s) {
    // With no camera in the scene, nothing lies behind the canvas but black, so a pixel read back
    // is the element's own colour times its alpha.
    GameObject& c = s.Create("Canvas");
    c.AddComponent<RectTransform>().Stretch();
    c.AddComponent<Canvas>();
    return c;
}

// Anchor and pivot are both the parent's and the element's bottom-left corner, so r reads as plain
// canvas units counted from the bottom left, y upwards.
GameObject& Element(Scene& s, GameObject& parent, Rect r) {
    GameObject& g = s.Create("Element", &parent.transform());
    g.AddComponent<RectTransform>().Set({0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
    return g;
}

// The low green limit is what tells magenta from white, which has as much red and blue. Faint
// pixels on the smoothed edge of a glyph fail the 150 limit and count as background.
bool IsMagenta(const Color& c) {
    return R(c) > 150 && B(c) > 150 && G(c) < 90;
}

// Canvas units to window pixels: the canvas is 720 high.
int Px(float canvasUnits) {
    // The height serves for x as well as y, because the canvas is scaled by the same factor both
    // ways. The result is cut down to a whole pixel: in a window 360 high, 41 units give 20.
    return static_cast<int>(canvasUnits * RenderFixture::kHeight / 720.0f);
}

TEST_F(UiDrawTest, TextDrawsInItsRectInItsColour) {
    Load([&](Scene& s) {
        GameObject& c = CanvasRoot(s);
        Text& t = Element(s, c, {40, 300, 560, 200}).AddComponent<Text>();
        t.text = "Drift 500";
        t.fontSize = 80;
        t.color = Color(1, 0, 1);
        // This text keeps its string unset and lies at x 700 to 1200, so anything it drew would
        // land in the outside count.
        Text& empty = Element(s, c, {700, 300, 500, 200}).AddComponent<Text>();
        empty.color = Color(1, 0, 1);
    });
    Picture p = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!IsMagenta(At(p, x, y))) continue;
            // The bounds are the first text's rect, 40 + 560 = 600 across and 300 + 200 = 500 up.
            bool inRect = x >= Px(40) && x <= Px(600) && y >= Px(300) && y <= Px(500);
            (inRect ? inside : outside)++;
        }
    // A floor rather than an exact count, since the number of fully covered pixels depends on the
    // glyph shapes.
    EXPECT_GT(inside, 250);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiDrawTest, ImageFillsAndRoundedCorners) {
    struct Case {
        const char* name;
        FillMethod method;
        float amount;
        bool reversed;
        // Shares run from the bottom-left corner: {0.7, 0.7} is the upper right quarter.
        Vector2 filled, empty;  // points as shares of the rect
    };
    // Radial fills start at the top and turn clockwise, or the other way when reversed. A quarter
    // therefore covers the upper right, reversed the upper left, and three quarters leave just the
    // upper left empty.
    const Case cases[] = {
        {"horizontal", FillMethod::Horizontal, 0.5f, false, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {"horizontal reversed", FillMethod::Horizontal, 0.5f, true, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {"vertical", FillMethod::Vertical, 0.3f, false, {0.5f, 0.1f}, {0.5f, 0.6f}},
        {"radial quarter", FillMethod::Radial360, 0.25f, false, {0.7f, 0.7f}, {0.3f, 0.3f}},
        {"radial quarter reversed", FillMethod::Radial360, 0.25f, true, {0.3f, 0.7f}, {0.7f, 0.7f}},
        {"radial three quarters", FillMethod::Radial360, 0.75f, false, {0.3f, 0.3f}, {0.3f, 0.7f}},
    };
    const Rect r{400, 160, 480, 400};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([&](Scene& s) {
            Image& img = Element(s, CanvasRoot(s), r).AddComponent<Image>();
            img.color = Color(1, 0, 1);
            img.fillMethod = c.method;
            img.fillAmount = c.amount;
            img.fillReversed = c.reversed;
        });
        Picture p = Frame();
        // Turns a share of the rect into a pixel: for 0.25 across, 400 + 480 * 0.25 = 520 canvas
        // units, then through Px.
        auto at = [&](Vector2 share) {
            return At(p, Px(r.x + r.width * share.x), Px(r.y + r.height * share.y));
        };
        EXPECT_TRUE(IsMagenta(at(c.filled)));
        EXPECT_FALSE(IsMagenta(at(c.empty)));
    }

    Load([&](Scene& s) {
        Image& img = Element(s, CanvasRoot(s), r).AddComponent<Image>();
        img.color = Color(1, 0, 1);
        // The left side is 400 high, so with this radius it is straight from 120 to 280 units up.
        // The probe at 200 must be filled right to the edge, while the one in the corner falls
        // outside the arc.
        img.cornerRadius = 120;
    });
    Picture p = Frame();
    EXPECT_TRUE(IsMagenta(At(p, Px(r.x + 200), Px(r.y + 200))));
    EXPECT_FALSE(IsMagenta(At(p, Px(r.x) + 2, Px(r.y) + 2)));
    EXPECT_TRUE(IsMagenta(At(p, Px(r.x) + 2, Px(r.y + 200))));
}

TEST_F(UiDrawTest, ButtonTintMultipliesItsTargetAndHiddenElementsDoNotDraw) {
    Button* button = nullptr;
    GameObject* hidden = nullptr;
    Load([&](Scene& s) {
        GameObject& c = CanvasRoot(s);
        GameObject& b = Element(s, c, {100, 100, 300, 200});
        // White under the tint makes the pixel equal to the tint itself.
        b.AddComponent<Image>().color = Color(1, 1, 1);
        button = &b.AddComponent<Button>();
        button->pressedColor = Color(0.5f, 0.25f, 1.0f);
        hidden = &Element(s, c, {800, 100, 300, 200});
        hidden->AddComponent<Image>().color = Color::white;
    });
    // The centres of the two elements, well away from their edges.
    int bx = Px(250), by = Px(200), hx = Px(950), hy = Px(200);
    Picture idle = Frame();
    EXPECT_EQ(R(At(idle, bx, by)), 255);
    EXPECT_EQ(R(At(idle, hx, hy)), 255);

    // Called on the button directly, so the test needs no pointer input. The expected bytes are
    // 0.5 * 255, about 128, and 0.25 * 255, about 64.
    button->PointerDown();
    hidden->SetActive(false);
    Picture pressed = Frame();
    Color c = At(pressed, bx, by);
    EXPECT_NEAR(R(c), 128, 2);
    EXPECT_NEAR(G(c), 64, 2);
    EXPECT_EQ(B(c), 255);
    EXPECT_EQ(R(At(pressed, hx, hy)), 0);

    // PointerUp has not been called, so this also shows that the disabled tint wins over the
    // pressed one.
    button->interactable = false;
    EXPECT_NEAR(R(At(Frame(), bx, by)), 99, 2);  // the disabled tint: 0.78 at half alpha
}
// The atlas starts small and grows as glyphs arrive; texts laid out before it grew, in the same
// frame or earlier, still draw their own glyphs.
TEST_F(UiDrawTest, TextsDrawTheSameAfterTheGlyphAtlasGrows) {
    Text* many = nullptr;
    Load([&](Scene& s) {
        GameObject& c = CanvasRoot(s);
        Text& first = Element(s, c, {40, 520, 1200, 160}).AddComponent<Text>();
        first.text = "Drift 500";
        first.fontSize = 120;
        // Created after the first text and left inactive, so the first frame asks the atlas for
        // the glyphs of "Drift 500" alone.
        many = &Element(s, c, {40, 20, 1200, 480}).AddComponent<Text>();
        many->fontSize = 20;
        many->gameObject().SetActive(false);
    });
    const Picture small = Frame();

    std::string everything;
    // The 94 visible ASCII characters; stopping at '~' keeps the counter within the range of a
    // signed char.
    for (char ch = '!'; ch <= '~'; ++ch) everything += ch;
    for (const char* latin : {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ"})
        everything += latin;
    many->text = everything;
    many->gameObject().SetActive(true);
    const Picture grown = Frame();  // grows while laying out, after the first text
    many->gameObject().SetActive(false);
    // The first text has not changed since the first frame, so this one catches glyph positions
    // kept from before the growth.
    const Picture after = Frame();

    EXPECT_EQ(after.rgba, small.rgba);
    // The first text's rows, above the second's rect, are as they were.
    const size_t top = static_cast<size_t>(kHeight - Px(500)) * kWidth * 4;
    ASSERT_LT(top, small.rgba.size());
    EXPECT_TRUE(
        std::equal(small.rgba.begin(), small.rgba.begin() + static_cast<long>(top), grown.rgba.begin()));
    // Two blank pictures would compare equal too, so the first text must really have left bright
    // pixels.
    int lit = 0;
    for (size_t i = 0; i < top; i += 4) lit += small.rgba[i] > 200;
    EXPECT_GT(lit, 500);
}

}  // namespace
