#include "content/levels/LevelTutorial.h"

#include "content/autopilot/FlowPilot.h"
#include "content/hud/CentreWhenAlone.h"
#include "content/hud/HudStyle.h"
#include "content/kit/UiBuilder.h"
#include "content/tuning/TrackTuning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"
#include "game/run/TutorialManager.h"

namespace {
constexpr int kTutorialCanvasOrder = 50;
const Color kPanelColor = Color::Hex(0x17202b, 0.94f);
const Color kGo = Color::Hex(0x2f9e57);

// Across the first piece's straight lead-in, before any bend can take the road sideways.
const Vector3 kTriggerAhead{0.0f, 2.0f, TrackTuning::kLeadIn + 4.0f};
const Vector3 kTriggerSize{2.0f * (TrackTuning::kRoadHalfWidth + TrackTuning::kKerbWidth) + 2.0f, 5.0f, 2.0f};

// The cards, as wide as the run's, sit between the HUD's top row and the speed gauge, clear of the
// wallets and the pedals at 1280x720, so no label shows cut in half behind them; the dim takes
// the rest of the screen.
using HudStyle::kCardWidth;
constexpr float kCardRaise = 55.0f;
constexpr float kMargin = 60.0f;
// The welcome's two buttons sit this far either side of the card's centre.
constexpr float kPairX = 155.0f;
const Vector2 kWelcomeSize{kCardWidth, 400};
const Vector2 kStuntSize{kCardWidth, 300};
const Color kDim(0.0f, 0.0f, 0.0f, 0.45f);

// A modal panel as the pause panel is: a dimming backdrop over the whole screen that takes the
// pointer, and the card on it. Returns the card.
UiNode Panel(UiNode& canvas, const char* name, Vector2 size) {
    UiNode panel = canvas.Child(name).Fill();
    panel.Box(kDim);
    panel.Active(false);
    UiNode card = panel.Child("Card").At({0.5f, 0.5f}, {0, kCardRaise}, size);
    card.Box(kPanelColor, 28.0f);
    return card;
}

GameObject& PanelOf(const UiNode& card) {
    return *card.object().parentObject();
}

void Paragraph(UiNode& parent, const char* name, const char* text, float y, float height, float size) {
    parent.Child(name)
        .At({0.5f, 1.0f}, {0, y}, {kCardWidth - kMargin, height}, {0.5f, 1.0f})
        .Label(text, size, Color::white, TextAnchor::MiddleCenter);
}

Button& CardButton(UiNode& parent, const char* name, const char* label, float x, Color color) {
    return parent.Child(name).At({0.5f, 0.0f}, {x, 30}, {280, 76}, {0.5f, 0.0f}).ButtonWith(label, color, 30);
}
}  // namespace

TutorialManager& AddLevelTutorial(Scene& scene, FlowPilot& pilot, GameObject& firstLevel, ActiveCar& car,
                                  Money& money, GameManager& run, const Vector3& trackStart,
                                  const Quaternion& heading) {
    UiNode canvas = MakeCanvas(scene, "Tutorial Canvas", kTutorialCanvasOrder);

    UiNode welcomeCard = Panel(canvas, "Tutorial Panel", kWelcomeSize);
    Paragraph(welcomeCard, "How To",
              "Hold the pedal, steer into the bends and slide through them: the longer the drift, "
              "the bigger the pay. Pass the gates sideways for stars.",
              -26, 140, 27);
    UiNode kind = welcomeCard.Child("New Player").Fill();
    Paragraph(kind, "Welcome", "Welcome to Sideslip!", -176, 36, 26);
    // The gift's line goes with its button, so a welcome after the gift was paid reads whole.
    UiNode giftPart = kind.Child("Gift").Fill();
    Paragraph(giftPart, "Note", "Here is something to start your garage with.", -212, 36, 26);
    Button& gift = CardButton(giftPart, "Collect", "Collect $500", -kPairX, Color::Hex(0xd4a017));
    UiNode old = welcomeCard.Child("Returning Player").Fill();
    Paragraph(old, "Welcome Back", "Welcome back! Go for all three stars this time.", -176, 36, 26);
    Button& start = CardButton(welcomeCard, "Start", "Let's drive", kPairX, kGo);
    // Beside the gift while it waits; alone in the middle once it is paid, or for a returning player.
    CentreWhenAlone& lone = canvas.object().AddComponent<CentreWhenAlone>();
    lone.target = start.GetComponent<RectTransform>();
    lone.partner = &gift.gameObject();
    lone.pairedX = kPairX;

    UiNode stuntCard = Panel(canvas, "Stunt Tutorial Panel", kStuntSize);
    Paragraph(stuntCard, "Stunts",
              "Spin the car in the air over a jump: every turn pays stunt money when you land.", -36, 120,
              28);
    Button& gotIt = CardButton(stuntCard, "Got It", "Got it", 0, kGo);

    GameObject& zone = scene.Create("Stunt Tutorial Trigger", &firstLevel.transform());
    zone.transform().SetPositionAndRotation(trackStart + heading * kTriggerAhead, heading);
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = kTriggerSize;
    TutorialManager& tutorial = zone.AddComponent<TutorialManager>();
    tutorial.Level1_Object = &firstLevel;
    tutorial.TutorialPanel = &PanelOf(welcomeCard);
    tutorial.KindPlayer = &kind.object();
    tutorial.KindnessGift = &giftPart.object();
    tutorial.OldPlayer = &old.object();
    tutorial.StuntTutorialPanel = &PanelOf(stuntCard);
    tutorial.activeCar = &car;
    tutorial.money = &money;
    tutorial.gameManager = &run;

    Ref<TutorialManager> t(&tutorial);
    Ref<GameObject> welcomeObject(&PanelOf(welcomeCard)), stuntObject(&PanelOf(stuntCard));
    gift.onClick.AddListener([t] { t->GiveKindnessMoney(); });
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
