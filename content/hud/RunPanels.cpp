#include "content/hud/RunPanels.h"

#include <functional>
#include <string>
#include <vector>

#include "content/hud/HudStyle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"

using namespace HudStyle;

namespace {
UiNode Modal(UiNode& canvas, const std::string& name, Vector2 size, const std::string& title,
             Color titleColor) {
    UiNode panel = canvas.Child(name).Fill().Active(false);
    panel.Box(Color(0.0f, 0.0f, 0.0f, 0.45f));
    UiNode card = panel.Child("Card").At({0.5f, 0.5f}, {0, 0}, size);
    card.Box(kPanel, 24.0f);
    card.Child("Title")
        .At({0.5f, 1}, {0, -22}, {size.x - 40, 60}, {0.5f, 1})
        .Label(title, 48, titleColor, TextAnchor::MiddleCenter, true);
    return panel;
}

UiNode Card(const UiNode& panel) {
    return UiNode(*panel.object().GetChild(0));
}

struct ButtonDef {
    std::string label;
    Color color;
};
// A row of buttons along the card's bottom edge, left to right.
std::vector<Button*> ButtonRow(const UiNode& card, const std::vector<ButtonDef>& buttons) {
    const float width = 190.0f, gap = 18.0f;
    const float count = static_cast<float>(buttons.size());
    const float left = -(count * width + (count - 1.0f) * gap) * 0.5f + width * 0.5f;
    std::vector<Button*> made;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const float x = left + static_cast<float>(i) * (width + gap);
        made.push_back(&card.Child(buttons[i].label)
                            .At({0.5f, 0}, {x, 28}, {width, 72}, {0.5f, 0})
                            .ButtonWith(buttons[i].label, buttons[i].color, 28.0f));
    }
    return made;
}

SceneButtons Flow(const std::vector<Button*>& row, size_t first) {
    return {row[first], row[first + 1], row[first + 2]};
}

struct Result {
    Text* money;
    Text* diamonds;
    Slider* stars;
};
// Stars, then the run's money and diamonds, in the middle of a result card.
Result ResultBody(const UiNode& card, float top) {
    Result r{};
    r.stars = &Bar(card.Child("Stars").At({0.5f, 1}, {0, top}, {360, 30}, {0.5f, 1}), kStar, 0.0f, 3.0f, 3);
    r.money = &card.Child("Money")
                   .At({0.5f, 1}, {-100, top - 60}, {240, 56}, {0.5f, 1})
                   .Label("+$0", 42, kMoney, TextAnchor::MiddleCenter, true);
    r.diamonds = &card.Child("Diamonds")
                      .At({0.5f, 1}, {130, top - 60}, {160, 56}, {0.5f, 1})
                      .Label("+0", 42, kDiamond, TextAnchor::MiddleCenter, true);
    return r;
}

void WinPanel(UiNode& canvas, RunPanels& p) {
    UiNode panel = Modal(canvas, "Game Win UI", {760, 400}, "Finish!", kStar);
    const Result r = ResultBody(Card(panel), -110);
    p.win = &panel.object();
    p.winMoney = r.money;
    p.winDiamonds = r.diamonds;
    p.winStars = r.stars;
    const auto row = ButtonRow(Card(panel), {{"Next", kGo}, {"Replay", kNeutral}, {"Garage", kNeutral}});
    p.next = row[0];
    p.winReplay = row[1];
    p.winGarage = row[2];
}

void GameOverPanel(UiNode& canvas, RunPanels& p) {
    UiNode panel = Modal(canvas, "Game Over UI", {760, 450}, "Game Over", kWarning);
    const UiNode card = Card(panel);
    p.reason = &card.Child("Reason")
                    .At({0.5f, 1}, {0, -86}, {700, 40}, {0.5f, 1})
                    .Label("", 28, Color::white, TextAnchor::MiddleCenter);
    const Result r = ResultBody(card, -146);
    p.gameOver = &panel.object();
    p.overMoney = r.money;
    p.overDiamonds = r.diamonds;
    p.overStars = r.stars;
    p.overButtons =
        Flow(ButtonRow(card, {{"Try Again", kGo}, {"New Track", kNeutral}, {"Garage", kNeutral}}), 0);
}

void BagPanel(UiNode& canvas, RunPanels& p, const Ref<ActiveCar>& front) {
    UiNode panel = Modal(canvas, "Collect Money Bag UI", {620, 300}, "Money Bags!", kStar);
    const UiNode card = Card(panel);
    card.Child("Hint")
        .At({0.5f, 1}, {0, -90}, {560, 40}, {0.5f, 1})
        .Label("Watch adverts to open a bag: $1,000 to $8,000", 24, Color::white);
    Button& open = card.Child("Open Bag")
                       .At({0.5f, 0}, {-110, 28}, {240, 72}, {0.5f, 0})
                       .ButtonWith("Open (ad)", kAdvert, 28.0f);
    open.onClick.AddListener([front] { front->GetMoneyBag2x(); });
    Button& collect = card.Child("Collect Bag")
                          .At({0.5f, 0}, {-110, 28}, {240, 72}, {0.5f, 0})
                          .ButtonWith("Collect (ad)", kGo, 28.0f);
    collect.onClick.AddListener([front] { front->GetMoneyBag1x(); });
    collect.gameObject().SetActive(false);
    Button& decline = card.Child("No Thanks")
                          .At({0.5f, 0}, {150, 28}, {220, 72}, {0.5f, 0})
                          .ButtonWith("No thanks", kNeutral, 28.0f);
    decline.onClick.AddListener([front] { front->CancleBag(); });
    p.bags = &panel.object();
    p.bag2x = &open.gameObject();
    p.bag1x = &collect.gameObject();
}

void RetryWindow(UiNode& canvas, RunPanels& p, const Ref<ActiveCar>& front) {
    UiNode window = canvas.Child("Retry UI").At({0.5f, 0.5f}, {0, 0}, {560, 260}).Active(false);
    window.Box(kPanel, 24.0f);
    window.Child("Title")
        .At({0.5f, 1}, {0, -20}, {520, 56}, {0.5f, 1})
        .Label("Spiked!", 44, kWarning, TextAnchor::MiddleCenter, true);
    p.retrySlider =
        &Bar(window.Child("Time Left").At({0.5f, 1}, {0, -96}, {440, 20}, {0.5f, 1}), kWarning, 0.0f, 1.0f);
    p.retryButton = &window.Child("Continue")
                         .At({0.5f, 0}, {0, 28}, {320, 76}, {0.5f, 0})
                         .ButtonWith("Continue (ad)", kAdvert, 30.0f);
    p.retryButton->onClick.AddListener([front] { front->OnRetrySucsess(); });
    window.object().AddComponent<Animator>().BindTrigger("Close", Tween::FadeOut(0.3f));
    p.retry = &window.object();
}

void PausePanel(UiNode& canvas, RunPanels& p, const Ref<ActiveCar>& front) {
    UiNode panel = Modal(canvas, "Pause UI", {1120, 300}, "Paused", Color::white);
    const auto row = ButtonRow(Card(panel), {{"Resume", kGo},
                                             {"Restart", kNeutral},
                                             {"New Track", kNeutral},
                                             {"Garage", kNeutral},
                                             {"Quit", kWarning}});
    row[0]->onClick.AddListener([front] { front->ResumeGame(); });
    p.pauseButtons = Flow(row, 1);
    row[4]->onClick.AddListener([front] { front->gameManager->QuitGame(); });
    p.pause = &panel.object();
}

void NoAdvertNotice(UiNode& canvas, RunPanels& p) {
    // At the top, clear of every result panel's buttons.
    UiNode notice = canvas.Child("No Advert").At({0.5f, 1}, {0, -40}, {520, 56}, {0.5f, 1}).Active(false);
    Plate(notice, 28.0f);
    notice.Child("Text").Fill().Label("No advert available right now", 26, Color::white);
    p.noAdvert = &notice.object();
}
}  // namespace

RunPanels BuildRunPanels(Scene& scene, ActiveCar& front) {
    RunPanels p;
    const Ref<ActiveCar> car(&front);
    UiNode canvas = MakeCanvas(scene, "Run Panels", 10);
    WinPanel(canvas, p);
    GameOverPanel(canvas, p);
    BagPanel(canvas, p, car);
    RetryWindow(canvas, p, car);
    PausePanel(canvas, p, car);
    NoAdvertNotice(canvas, p);
    return p;
}
