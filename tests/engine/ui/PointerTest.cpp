// The tests' pointer presses only what a player's mouse could: a button under another element,
// a hidden one or one that is not interactable is not clicked, and the failure says why. The UI's
// own pressability check (what the autopilot asks) agrees.
#include <string>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "support/Pointer.h"

namespace {
TEST_F(UiTest, ThePointerClicksOnlyAButtonAPlayerCouldPress) {
    struct Case {
        const char* what;
        bool covered, hidden, interactable;
        const char* why;
    };
    const Case cases[] = {
        {"open", false, false, true, ""},
        {"under a panel", true, false, true, "\"Panel\" lies on top"},
        {"hidden", false, true, true, "no active object"},
        {"not interactable", false, false, false, "not interactable"},
    };
    for (const Case& c : cases) {
        Button* button = nullptr;
        GameObject* panel = nullptr;
        Load([&](Scene& s) {
            GameObject& canvas = MakeCanvas(s);
            button = MakeElement<Button>(s, canvas, "Target", {600, 300}, {200, 100}).GetComponent<Button>();
            panel = &MakeElement(s, canvas, "Panel", {0, 0}, {1280, 720});
        });
        panel->SetActive(c.covered);
        button->gameObject().SetActive(!c.hidden);
        button->interactable = c.interactable;
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });

        EXPECT_EQ(UiInputSystem::IsPressable(*button), std::string(c.why).empty()) << c.what;
        const ::testing::AssertionResult pressed = Pointer(world).Press("Canvas/Target");
        EXPECT_EQ(static_cast<bool>(pressed), std::string(c.why).empty())
            << c.what << ": " << pressed.message();
        EXPECT_NE(std::string(pressed.message()).find(c.why), std::string::npos) << c.what;
        EXPECT_EQ(clicks, std::string(c.why).empty() ? 1 : 0) << c.what;
    }
}
}  // namespace
