#include "content/levels/LevelTutorial.h"

#include "content/autopilot/FlowPilot.h"
#include "content/kit/UiBuilder.h"
#include "content/tuning/TrackTuning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/run/TutorialManager.h"

namespace {
constexpr int kTutorialCanvasOrder = 50;
const Color kPanelColor = Color::Hex(0x17202b, 0.94f);
const Color kGo = Color::Hex(0x2f9e57);

// Across the first piece's straight lead-in, before any bend can take the road sideways.
const Vector3 kTriggerAhead{0.0f, 2.0f, TrackTuning::kLeadIn + 4.0f};
const Vector3 kTriggerSize{2.0f * (TrackTuning::kRoadHalfWidth + TrackTuning::kKerbWidth) + 2.0f, 5.0f, 2.0f};

constexpr float kMargin = 80.0f;
const Vector2 kWelcomeSize{860, 520};
const Vector2 kStuntSize{760, 380};

UiNode Panel(UiNode& canvas, const char* name, Vector2 size) {
    UiNode panel = canvas.Child(name).At({0.5f, 0.5f}, {0, 0}, size);
    panel.Box(kPanelColor, 28.0f);
    panel.Active(false);
    return panel;
}

void Paragraph(UiNode& parent, const char* name, const char* text, float y, float width, float size = 30.0f) {
    parent.Child(name)
        .At({0.5f, 1.0f}, {0, y}, {width, 120}, {0.5f, 1.0f})
        .Label(text, size, Color::white, TextAnchor::MiddleCenter);
}
}  // namespace

TutorialManager& AddLevelTutorial(Scene& scene, FlowPilot& pilot, GameObject& firstLevel, ActiveCar& car,
                                  Money& money, const Vector3& trackStart, const Quaternion& heading) {
    UiNode canvas = MakeCanvas(scene, "Tutorial Canvas", kTutorialCanvasOrder);

    UiNode welcome = Panel(canvas, "Tutorial Panel", kWelcomeSize);
    const float width = kWelcomeSize.x - kMargin;
    Paragraph(welcome, "How To",
              "Hold the pedal, steer into the bends and slide through them: the longer the drift, "
              "the bigger the pay. Pass the gates sideways for stars.",
              -40, width);
    UiNode kind = welcome.Child("New Player").Fill();
    Paragraph(kind, "Welcome", "Welcome to Sideslip! Here is something to start your garage with.", -190,
              width, 28);
    Button& gift = kind.Child("Gift")
                       .At({0.5f, 0.0f}, {-170, 50}, {300, 80}, {0.5f, 0.0f})
                       .ButtonWith("Collect $500", Color::Hex(0xd4a017), 30);
    UiNode old = welcome.Child("Returning Player").Fill();
    Paragraph(old, "Welcome Back", "Welcome back! Beat your best stars on the first track.", -190, width, 28);
    Button& start = welcome.Child("Start")
                        .At({0.5f, 0.0f}, {170, 50}, {300, 80}, {0.5f, 0.0f})
                        .ButtonWith("Let's drive", kGo, 30);

    UiNode stunt = Panel(canvas, "Stunt Tutorial Panel", kStuntSize);
    Paragraph(stunt, "Stunts",
              "Spin the car in the air over a jump: every turn pays stunt money when you land.", -50,
              kStuntSize.x - kMargin);
    Button& gotIt = stunt.Child("Got It")
                        .At({0.5f, 0.0f}, {0, 50}, {300, 80}, {0.5f, 0.0f})
                        .ButtonWith("Got it", kGo, 30);

    GameObject& zone = scene.Create("Stunt Tutorial Trigger", &firstLevel.transform());
    zone.transform().SetPositionAndRotation(trackStart + heading * kTriggerAhead, heading);
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = kTriggerSize;
    TutorialManager& tutorial = zone.AddComponent<TutorialManager>();
    tutorial.Level1_Object = &firstLevel;
    tutorial.TutorialPanel = &welcome.object();
    tutorial.KindPlayer = &kind.object();
    tutorial.OldPlayer = &old.object();
    tutorial.StuntTutorialPanel = &stunt.object();
    tutorial.activeCar = &car;
    tutorial.money = &money;

    Ref<TutorialManager> t(&tutorial);
    Ref<GameObject> giftObject(&gift.gameObject()), welcomeObject(&welcome.object()),
        stuntObject(&stunt.object());
    // One gift per visit: the button goes once pressed.
    gift.onClick.AddListener([t, giftObject] {
        t->GiveKindnessMoney();
        giftObject->SetActive(false);
    });
    start.onClick.AddListener([t, welcomeObject] {
        welcomeObject->SetActive(false);
        t->EndTutorial();
    });
    gotIt.onClick.AddListener([t, stuntObject] {
        stuntObject->SetActive(false);
        t->EndTutorial();
    });
    pilot.dismissButtons.emplace_back(&gift);
    pilot.dismissButtons.emplace_back(&start);
    pilot.dismissButtons.emplace_back(&gotIt);
    return tutorial;
}
