#include "content/hud/RunHud.h"

#include <string>

#include "content/hud/HudStyle.h"
#include "content/hud/ShowWith.h"
#include "content/hud/TouchControlsVisibility.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SteeringWheel.h"
#include "engine/ui/Text.h"

using namespace HudStyle;

namespace {
// The checkpoint pay's box (220 wide) just right of the run's cards.
constexpr float kCheckpointPayX = kCardWidth * 0.5f + 112.0f;

Text& Hidden(Text& label) {
    label.gameObject().SetActive(false);
    return label;
}

void Wallets(UiNode& canvas, RunHud& hud) {
    UiNode plate = canvas.Child("Wallets").At({0, 1}, {20, -20}, {250, 104}, {0, 1});
    Plate(plate);
    UiNode money = plate.Child("Money Text").At({0, 1}, {18, -8}, {220, 48}, {0, 1});
    hud.money = &money.Label("$0", 34, kMoney, TextAnchor::MiddleLeft, true);
    hud.moneyAnim = &money.object().AddComponent<Animator>();
    UiNode gems = plate.Child("Diamond Text").At({0, 0}, {18, 8}, {220, 40}, {0, 0});
    hud.diamonds = &gems.Label("0", 28, kDiamond, TextAnchor::MiddleLeft, true);
    hud.diamondAnim = &gems.object().AddComponent<Animator>();
    for (Animator* anim : {hud.moneyAnim, hud.diamondAnim}) {
        anim->BindTrigger("Inc", Tween::ScalePulse(1.18f, 0.25f));
        anim->BindTrigger("Dec", Tween::AlphaPulse(0.4f, 0.3f));
    }
    UiNode popUp = canvas.Child("Pick Up").At({0, 1}, {280, -30}, {220, 44}, {0, 1});
    hud.popUp = &popUp.Label("", 28, Color::yellow, TextAnchor::MiddleLeft, true);
    popUp.object().AddComponent<Animator>().BindTrigger("collected", Tween::PopUp(0.6f));

    // The badge's count label sits three first children down.
    UiNode badge = canvas.Child("Money Bag Badge").At({0, 1}, {20, -134}, {150, 50}, {0, 1}).Active(false);
    UiNode frame = badge.Child("Frame").Fill();
    Plate(frame, 25.0f);
    UiNode row = frame.Child("Row").Fill(6);
    row.Child("Count")
        .At({1, 0.5f}, {-12, 0}, {70, 38}, {1, 0.5f})
        .Label("1x", 28, kStar, TextAnchor::MiddleRight, true);
    row.Child("Bag").At({0, 0.5f}, {8, 0}, {34, 34}, {0, 0.5f}).Box(Color::Hex(0xc8914a), 12.0f);
    hud.bagBadge = &badge.object();
}

void RunTop(UiNode& canvas, RunHud& hud) {
    UiNode stars = canvas.Child("Star Bar").At({0.5f, 1}, {0, -28}, {300, 22}, {0.5f, 1});
    hud.stars = &Bar(stars, kStar, 0.0f, 3.0f, 3);
    UiNode idle = canvas.Child("Idle Warning").At({0.5f, 1}, {0, -64}, {520, 46}, {0.5f, 1}).Active(false);
    Plate(idle, 23.0f);
    idle.Child("Text").Fill().Label("Keep moving or the run ends!", 26, kWarning, TextAnchor::MiddleCenter,
                                    true);
    hud.idleWarning = &idle.object();

    hud.startCount = &Hidden(canvas.Child("Start Count")
                                 .At({0.5f, 0.5f}, {0, 60}, {400, 200})
                                 .Label("3", 150, Color::white, TextAnchor::MiddleCenter, true));

    // Left of the pause button: the level's name over the track's progress bar, on a plate as
    // the wallets are, so a pale sky never washes the name out.
    UiNode plate = canvas.Child("Level Plate").At({1, 1}, {-100, -14}, {284, 80}, {1, 1});
    Plate(plate);
    hud.levelName = &canvas.Child("Level Name")
                         .At({1, 1}, {-112, -18}, {260, 40}, {1, 1})
                         .Label("", 30, Color::white, TextAnchor::MiddleRight, true);
    hud.progressFill =
        &FillBar(canvas.Child("Track Progress").At({1, 1}, {-112, -66}, {260, 14}, {1, 1}), kGo);

    UiNode pause = canvas.Child("Pause Button").At({1, 1}, {-20, -20}, {72, 72}, {1, 1});
    hud.pause = &pause.ButtonWith("II", kNeutral, 30.0f);
}

void DriftLabels(UiNode& canvas, RunHud& hud) {
    // Large, on a plate of their own while a drift runs, so they read at a glance mid-slide.
    UiNode plate = canvas.Child("Drift Plate").At({0.5f, 1}, {0, -104}, {460, 156}, {0.5f, 1});
    Plate(plate, 24.0f);
    hud.earning = &Hidden(plate.Child("Earning Text")
                              .At({0.5f, 1}, {0, -6}, {440, 80}, {0.5f, 1})
                              .Label("+$0", 68, kMoney, TextAnchor::MiddleCenter, true));
    hud.combo = &Hidden(plate.Child("Combo Text")
                            .At({0.5f, 0}, {-40, 8}, {200, 60}, {0.5f, 0})
                            .Label("x1", 52, kStar, TextAnchor::MiddleCenter, true));
    hud.driftDiamonds = &Hidden(plate.Child("Drift Diamond Text")
                                    .At({0.5f, 0}, {120, 8}, {140, 60}, {0.5f, 0})
                                    .Label("+1", 44, kDiamond, TextAnchor::MiddleLeft, true));
    ShowWith& backdrop = canvas.object().AddComponent<ShowWith>();
    backdrop.target = &plate.object();
    backdrop.follow = &hud.earning->gameObject();
    plate.Active(false);
    // Stunt pay left of the drift plate and checkpoint pay right of it: beside the combo, and
    // never over the car in the middle of the screen, whichever camera follows it. The
    // checkpoint pay stays up a moment after a gate, so it sits right of the run's cards too,
    // which a finish just past a gate brings up over it.
    UiNode stunt = canvas.Child("Stunt Text").At({0.5f, 1}, {-360, -150}, {240, 60}, {0.5f, 1});
    hud.stunt = &Hidden(stunt.Label("+$0", 46, Color::Hex(0xff9df0), TextAnchor::MiddleCenter, true));
    stunt.object().AddComponent<Animator>().BindFlag("Stunt", Tween::ScalePulse(1.25f, 0.3f));

    hud.incMoney = &Hidden(canvas.Child("Checkpoint Money")
                               .At({0.5f, 1}, {kCheckpointPayX, -150}, {220, 50}, {0.5f, 1})
                               .Label("+$0", 40, kMoney, TextAnchor::MiddleCenter, true));
    hud.decMoney = &Hidden(canvas.Child("Checkpoint Loss")
                               .At({0.5f, 1}, {kCheckpointPayX, -150}, {220, 50}, {0.5f, 1})
                               .Label("-$0", 40, kWarning, TextAnchor::MiddleCenter, true));
}

void Gauges(UiNode& canvas, RunHud& hud) {
    UiNode gauge = canvas.Child("Speed Gauge").At({0.5f, 0}, {0, 20}, {170, 170}, {0.5f, 0});
    gauge.Box(kPlate, 85.0f).raycastTarget = false;
    Image& fill = gauge.Child("Fill").Fill(10).Box(Color::white, 75.0f);
    fill.fillMethod = FillMethod::Radial360;
    fill.fillAmount = 0.05f;
    fill.raycastTarget = false;
    hud.gaugeFill = &fill;
    hud.gaugeGradient.colorKeys = {
        {Color::Hex(0x5fe08a), 0.0f}, {Color::Hex(0xffc531), 0.6f}, {kWarning, 1.0f}};
    gauge.Child("Hub").Fill(28).Box(Color::Hex(0x111b27), 57.0f).raycastTarget = false;
    hud.kmh = &gauge.Child("Km/h").Fill(30).Label("0 km/h", 26, Color::white, TextAnchor::MiddleCenter, true);

    UiNode health = canvas.Child("Health").At({0.5f, 0}, {-200, 60}, {200, 18}, {0.5f, 0});
    hud.healthBar = &Bar(health, kMoney, 0.0f, 100.0f);
    hud.healthFill = hud.healthBar->fillImage.get();
    hud.health = &health.Child("Text")
                      .At({0, 1}, {0, 4}, {200, 30}, {0, 0})
                      .Label("100%", 24, Color::white, TextAnchor::MiddleLeft, true);

    UiNode boost = canvas.Child("Boost").At({0.5f, 0}, {200, 60}, {200, 18}, {0.5f, 0});
    hud.boostFill = &FillBar(boost, kBoost);
    boost.Child("Text")
        .At({1, 1}, {0, 4}, {200, 30}, {1, 0})
        .Label("BOOST", 24, kBoost, TextAnchor::MiddleRight, true);
}

OnScreenButton& HoldButton(UiNode parent, const std::string& name, const std::string& label, Vector2 anchor,
                           Vector2 position, float size, Color color) {
    UiNode node = parent.Child(name).At(anchor, position, {size, size});
    node.Box(Color(color.r, color.g, color.b, 0.55f), size * 0.5f);
    // Words take a smaller size than symbols and short names, so they stay inside the pad.
    const float labelSize = size * (label.size() > 3 ? 0.24f : 0.32f);
    node.Child("Label").Fill().Label(label, labelSize, Color::white, TextAnchor::MiddleCenter, true);
    return node.object().AddComponent<OnScreenButton>();
}

void Controls(UiNode& hudCanvas, RunHud& hud) {
    UiNode canvas = hudCanvas.Child("Touch Controls").Fill();
    hud.touchControls = &canvas.object();
    UiNode pedals = canvas.Child("Pedals").Fill();
    hud.pedal = &HoldButton(pedals, "Pedal", "GO", {1, 0}, {-95, 120}, 130, kGo);
    hud.brake = &HoldButton(pedals, "Brake", "BRAKE", {1, 0}, {-240, 80}, 100, kWarning);
    hud.handBrake = &HoldButton(pedals, "Hand Brake", "DRIFT", {1, 0}, {-95, 270}, 100, kStar);
    hud.boost = &HoldButton(pedals, "Boost Button", "NOS", {1, 0}, {-240, 210}, 90, kBoost);

    UiNode smooth = canvas.Child("Arrow Smooth Controls").Fill();
    hud.steerLeft = &HoldButton(smooth, "Steer Left", "<", {0, 0}, {95, 100}, 130, kNeutral);
    hud.steerRight = &HoldButton(smooth, "Steer Right", ">", {0, 0}, {245, 100}, 130, kNeutral);
    hud.arrowSmoothUI = &smooth.object();

    UiNode snap = canvas.Child("Arrow Snap Controls").Fill().Active(false);
    for (float side : {-1.0f, 1.0f}) {
        OnScreenButton& arrow = HoldButton(snap, side < 0 ? "Snap Left" : "Snap Right", side < 0 ? "<" : ">",
                                           {0, 0}, {side < 0 ? 95.0f : 245.0f, 100}, 130, kNeutral);
        arrow.axisName = "Horizontal";
        arrow.axisValue = side;
    }
    hud.arrowSnapUI = &snap.object();

    UiNode steer = canvas.Child("Steer Controls").Fill().Active(false);
    UiNode wheel = steer.Child("Steering Wheel").At({0, 0}, {170, 150}, {230, 230});
    wheel.Box(Color(1, 1, 1, 0.18f), 115.0f);
    wheel.Child("Spoke").At({0.5f, 0.5f}, {0, 0}, {200, 22}).Box(Color(1, 1, 1, 0.5f), 11.0f).raycastTarget =
        false;
    wheel.Child("Top").At({0.5f, 1}, {0, -10}, {22, 40}, {0.5f, 1}).Box(kStar, 11.0f).raycastTarget = false;
    wheel.object().AddComponent<SteeringWheel>();
    hud.steerUI = &steer.object();

    TouchControlsVisibility& visibility = hudCanvas.object().AddComponent<TouchControlsVisibility>();
    visibility.controls = hud.touchControls;
    for (GameObject* panel : {&pedals.object(), &smooth.object(), &snap.object(), &steer.object()})
        for (int i = 0; i < panel->childCount(); ++i)
            visibility.area.emplace_back(panel->GetChild(i)->GetComponent<RectTransform>());
}
}  // namespace

RunHud BuildRunHud(Scene& scene) {
    RunHud hud;
    UiNode canvas = MakeCanvas(scene, "HUD");
    Controls(canvas, hud);
    Wallets(canvas, hud);
    RunTop(canvas, hud);
    DriftLabels(canvas, hud);
    Gauges(canvas, hud);
    return hud;
}
