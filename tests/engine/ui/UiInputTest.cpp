/*
 * Sends mouse and finger input to small canvases and checks which element hears it. The fixture's
 * Press, Drag and Release each put an event into the input state and step one frame, in which the
 * UI works out what was hit. An element takes the pointer through its image, and the handler is
 * then looked for on it or a parent. A press stays with the element it began on until the release,
 * wherever the pointer goes meanwhile.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace {
struct Clicks {
    int down = 0, up = 0, click = 0;
    // The listeners keep a pointer to this object, so it must stay where it is for as long as the
    // button can still raise events.
    void Watch(Button& b) {
        b.onPointerDown.AddListener([this] { ++down; });
        b.onPointerUp.AddListener([this] { ++up; });
        b.onClick.AddListener([this] { ++click; });
    }
};

TEST_F(UiTest, TheTopmostElementTakesThePointer) {
    Button *under = nullptr, *over = nullptr, *onTopCanvas = nullptr;
    Load([&](Scene& s) {
        // Building it first rules out creation order as the reason it wins. Across, Under spans
        // 100 to 300, Over 150 to 350 and High 300 to 500.
        GameObject& high = MakeCanvas(s, 5);  // built first, drawn last
        GameObject& low = MakeCanvas(s, 0);
        under = MakeElement<Button>(s, low, "Under", {100, 100}, {200, 100}).GetComponent<Button>();
        over = MakeElement<Button>(s, low, "Over", {150, 100}, {200, 100}).GetComponent<Button>();
        onTopCanvas = MakeElement<Button>(s, high, "High", {300, 100}, {200, 100}).GetComponent<Button>();
    });
    Clicks u, o, h;
    u.Watch(*under);
    o.Watch(*over);
    h.Watch(*onTopCanvas);

    Tap({120, 150});  // only Under is here
    Tap({200, 150});  // Under and Over overlap: the later sibling draws on top
    Tap({320, 150});  // Over and High overlap: the canvas with the higher order wins
    EXPECT_EQ(u.click, 1);
    EXPECT_EQ(o.click, 1);
    EXPECT_EQ(h.click, 1);
}

TEST_F(UiTest, HiddenAndNonTargetElementsLetThePointerThrough) {
    GameObject* cover = nullptr;
    Button* below = nullptr;
    Load([&](Scene& s) {
        GameObject& c = MakeCanvas(s);
        below = MakeElement<Button>(s, c, "Below", {0, 0}, {400, 400}).GetComponent<Button>();
        cover = &MakeElement<Button>(s, c, "Cover", {0, 0}, {400, 400});
    });
    Clicks b, c;
    b.Watch(*below);
    c.Watch(*cover->GetComponent<Button>());

    Tap({50, 50});
    EXPECT_EQ(c.click, 1);
    EXPECT_EQ(b.click, 0);

    // An inactive cover is out of the search altogether.
    cover->SetActive(false);
    Tap({50, 50});
    EXPECT_EQ(b.click, 1);

    cover->SetActive(true);
    // The cover is active and drawn again, but its image no longer takes part in hit tests.
    cover->GetComponent<Image>()->raycastTarget = false;
    Tap({50, 50});
    EXPECT_EQ(b.click, 2);
    EXPECT_EQ(c.click, 1);

    // An element without a handler still blocks what lies beneath.
    cover->GetComponent<Image>()->raycastTarget = true;
    // The image is still hit even though its button is off, and the search does not go on to the
    // element below.
    cover->GetComponent<Button>()->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(b.click, 2);
}

TEST_F(UiTest, AClickNeedsTheReleaseInsideAndAnInteractableButton) {
    Button* button = nullptr;
    Load([&](Scene& s) {
        GameObject& c = MakeCanvas(s);
        GameObject& b = MakeElement<Button>(s, c, "Button", {100, 100}, {200, 100});
        // A label inside the button: hits on it find the button on its parent.
        GameObject& label = MakeElement(s, b, "Label", {10, 10}, {50, 50});
        (void)label;
        button = b.GetComponent<Button>();
    });
    Clicks k;
    k.Watch(*button);

    // The label spans 110 to 160 both ways, so this point lies on it as well and the press reaches
    // the button through its child.
    Press({120, 120});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(k.down, 1);
    Drag({600, 600});
    // The button hears the release although the pointer has left it, or it would stay pressed; the
    // click alone depends on where the release falls.
    Release({600, 600});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(k.up, 1);
    EXPECT_EQ(k.click, 0);

    Press({600, 600});  // down outside, up inside: no click
    Release({120, 120});
    EXPECT_EQ(k.click, 0);

    Tap({115, 115});  // on the label
    EXPECT_EQ(k.click, 1);

    button->interactable = false;
    Tap({120, 120});
    // The two are the first press and the tap on the label. Neither the press that began outside
    // nor the one on the disabled button adds to them.
    EXPECT_EQ(k.down, 2);
    EXPECT_EQ(k.click, 1);
}

TEST_F(UiTest, SliderFollowsTheDragAndStaysInItsRange) {
    Slider* slider = nullptr;
    Image* fill = nullptr;
    Load([&](Scene& s) {
        GameObject& c = MakeCanvas(s);
        GameObject& g = MakeElement<Slider>(s, c, "Slider", {100, 100}, {400, 40});
        fill = MakeElement(s, g, "Fill", {0, 0}, {400, 40}).GetComponent<Image>();
        slider = g.GetComponent<Slider>();
        slider->minValue = 0.2f;
        slider->maxValue = 1.0f;
        slider->fillImage = fill;
        // Leaves the slider's own image to take the press, though the fill covers it completely.
        fill->raycastTarget = false;
    });
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The share is (200 - 100) / 400 = 0.25, so the value is 0.2 + 0.25 * 0.8 = 0.4. The fill
    // shows the share of the range, not the value.
    Press({200, 120});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    Drag({900, 300});  // far past the right end, and off the slider
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Drag({0, 120});
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    Release({0, 120});
    Drag({300, 120});  // no longer pressed
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    // One call for each change; the release and the drag after it leave the value alone and are
    // not heard.
    EXPECT_EQ(heard, (std::vector<float>{0.4f, 1.0f, 0.2f}));

    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->wholeNumbers = true;
    slider->maxValue = 10.0f;
    // The value is rounded after the range has grown to 10; under the old maximum it would have
    // been held at 1.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);

    slider->interactable = false;
    // Followed, this press at 350 / 400 of the width would have moved the value to about 9.
    Press({450, 120});
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

TEST_F(UiTest, PointerOverUiFollowsWhereThePressBegan) {
    Load([&](Scene& s) { MakeElement(s, MakeCanvas(s), "Panel", {0, 0}, {300, 300}); });
    Input::state().FingerDown(1, {100, 100});
    Input::state().FingerDown(2, {800, 500});
    Step();
    // The query counts touches from 0 in the order they went down, whatever ids the fingers carry.
    EXPECT_TRUE(UiInputSystem::IsPointerOverUi(0));
    EXPECT_FALSE(UiInputSystem::IsPointerOverUi(1));
    Input::state().FingerMove(1, {900, 600});  // dragged off the panel: still a UI touch
    Input::state().FingerMove(2, {100, 100});
    Step();
    EXPECT_TRUE(UiInputSystem::IsPointerOverUi(0));
    EXPECT_FALSE(UiInputSystem::IsPointerOverUi(1));

    // The mouse, asked for as -1, has no button down here, so its present position decides.
    Input::state().MouseMove({50, 50});
    Step();
    EXPECT_TRUE(UiInputSystem::IsPointerOverUi(-1));
}

// The canvas keeps the whole 1280x720 layout in view: wide windows widen it, narrow ones make it
// taller, and the window's corners map to the canvas corners.
TEST_F(UiTest, TheCanvasFitsEveryWindowShapeAndPointerPositionsFollowIt) {
    struct Case {
        int width, height;
        Vector2 canvas;
    };
    for (const Case& c :
         {Case{1280, 720, {1280, 720}}, Case{2560, 1440, {1280, 720}}, Case{1024, 768, {1280, 960}},
          Case{2560, 1080, {1280.0f * 2560 / 1080 * 720 / 1280, 720}},
          Case{720, 1280, {1280, 1280.0f * 1280 / 720}}}) {
        // These sizes are static and keep the last case's values; the fixture's constructor sets
        // them again for the next test.
        Screen::width = c.width;
        Screen::height = c.height;
        // At 1024x768 the width is the tight side: 1280 / 1024 = 1.25 units per pixel, so the
        // height becomes 768 * 1.25 = 960. At 2560x1080 the height is, and the width becomes 2560
        // * 720 / 1080, about 1706.7.
        Canvas::screenSize = Canvas::SizeFor(c.width, c.height);
        EXPECT_NEAR(Canvas::screenSize.x, c.canvas.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(Canvas::screenSize.y, c.canvas.y, 0.01f) << c.width << "x" << c.height;
        const Vector2 corner =
            UiInputSystem::ScreenToCanvas({static_cast<float>(c.width), static_cast<float>(c.height)});
        EXPECT_NEAR(corner.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(corner.y, c.canvas.y, 0.01f);
    }
}
}  // namespace
