#include "content/hud/RunPanels.h"

#include <functional>
#include <string>
#include <vector>

#include "content/hud/HudStyle.h"
#include "content/hud/StepAside.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"

using namespace HudStyle;

namespace {
// The run's cards (kCardWidth) are as wide as the tutorial's and stay between the HUD's corners
// at 1280x720: the wallets and the steering on the left, the progress bar and the pedals on the
// right. Each hangs from a line above the screen's centre, so it keeps its place on every window
// shape.
// The result cards hang just under the HUD's top row (88 below the top at 720 high) and end
// above the speed gauge.
constexpr float kResultTop = 272.0f;
// The pause card, which can come up mid-drift, lies between the drift plate and the gauge.
constexpr float kPauseTop = 91.0f;
constexpr float kButtonWidth = 190.0f, kButtonHeight = 68.0f;
const Vector2 kButtonSize{kButtonWidth, kButtonHeight};
constexpr float kButtonGap = 16.0f;
// Room under a card's last row of buttons.
constexpr float kCardFoot = 22.0f;

// The height of `rows` rows of buttons with the room under them.
constexpr float ButtonsHeight(int rows) {
    return static_cast<float>(rows) * (kButtonHeight + kButtonGap) - kButtonGap + kCardFoot;
}

// A cell of a grid of buttons along the card's bottom edge, `columns` wide, filled left to right
// from the top row; the position of the cell's bottom centre from the card's bottom centre.
Vector2 Cell(size_t index, size_t count, size_t columns) {
    const size_t rows = (count + columns - 1) / columns;
    const size_t row = index / columns, column = index % columns;
    const float left = -(static_cast<float>(columns) - 1.0f) * (kButtonSize.x + kButtonGap) * 0.5f;
    return {left + static_cast<float>(column) * (kButtonSize.x + kButtonGap),
            kCardFoot + static_cast<float>(rows - 1 - row) * (kButtonSize.y + kButtonGap)};
}

struct ButtonDef {
    std::string label;
    Color color;
};
// The buttons in the cells of a grid of `columns`; a def with no label leaves its cell empty.
std::vector<Button*> ButtonGrid(const UiNode& card, const std::vector<ButtonDef>& buttons, size_t columns) {
    std::vector<Button*> made;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].label.empty()) continue;
        made.push_back(&card.Child(buttons[i].label)
                            .At({0.5f, 0}, Cell(i, buttons.size(), columns), kButtonSize, {0.5f, 0})
                            .ButtonWith(buttons[i].label, buttons[i].color, 28.0f));
    }
    return made;
}

std::vector<Button*> ButtonRow(const UiNode& card, const std::vector<ButtonDef>& buttons) {
    return ButtonGrid(card, buttons, buttons.size());
}

SceneButtons Flow(const std::vector<Button*>& row, size_t first) {
    return {row[first], row[first + 1], row[first + 2]};
}

struct Result {
    Text* money;
    Text* diamonds;
    Slider* stars;
    /// Where the body ends, from the card's top.
    float bottom;
};
// Stars, then the run's money and diamonds, from `top` below the card's top.
Result ResultBody(const UiNode& card, float top) {
    constexpr float kStarsHeight = 28.0f, kAmountsGap = 8.0f, kAmountsHeight = 52.0f;
    const float amounts = top + kStarsHeight + kAmountsGap;
    Result r{};
    r.stars = &Bar(card.Child("Stars").At({0.5f, 1}, {0, -top}, {360, kStarsHeight}, {0.5f, 1}), kStar, 0.0f,
                   3.0f, 3);
    r.money = &card.Child("Money")
                   .At({0.5f, 1}, {-100, -amounts}, {240, kAmountsHeight}, {0.5f, 1})
                   .Label("+$0", 42, kMoney, TextAnchor::MiddleCenter, true);
    r.diamonds = &card.Child("Diamonds")
                      .At({0.5f, 1}, {130, -amounts}, {160, kAmountsHeight}, {0.5f, 1})
                      .Label("+0", 42, kDiamond, TextAnchor::MiddleCenter, true);
    r.bottom = amounts + kAmountsHeight;
    return r;
}

// A result card's height for its body and one row of buttons; the double-money stages go
// between the two and make the card taller.
float ResultHeight(const Result& body) {
    return body.bottom + kButtonGap + ButtonsHeight(1);
}

void WinPanel(UiNode& canvas, RunPanels& p) {
    UiNode panel = Modal(canvas, "Game Win UI", {kCardWidth, 0}, kResultTop, "Finish!", kStar);
    const UiNode card = CardOf(panel);
    const Result r = ResultBody(card, 82);
    card.rect().sizeDelta.y = ResultHeight(r);
    p.win = &panel.object();
    p.winMoney = r.money;
    p.winDiamonds = r.diamonds;
    p.winStars = r.stars;
    p.winBodyBottom = r.bottom;
    const auto row = ButtonRow(card, {{"Next", kGo}, {"Replay", kNeutral}, {"Garage", kNeutral}});
    p.next = row[0];
    p.winReplay = row[1];
    p.winGarage = row[2];
}

void GameOverPanel(UiNode& canvas, RunPanels& p) {
    UiNode panel = Modal(canvas, "Game Over UI", {kCardWidth, 0}, kResultTop, "Game Over", kWarning);
    const UiNode card = CardOf(panel);
    p.reason = &card.Child("Reason")
                    .At({0.5f, 1}, {0, -70}, {kCardWidth - 40, 36}, {0.5f, 1})
                    .Label("", 28, Color::white, TextAnchor::MiddleCenter);
    const Result r = ResultBody(card, 118);
    card.rect().sizeDelta.y = ResultHeight(r);
    p.gameOver = &panel.object();
    p.overMoney = r.money;
    p.overDiamonds = r.diamonds;
    p.overStars = r.stars;
    p.overBodyBottom = r.bottom;
    p.overButtons =
        Flow(ButtonRow(card, {{"Try Again", kGo}, {"New Track", kNeutral}, {"Garage", kNeutral}}), 0);
}

// The bag offer comes up with a result panel and takes its card's place (see BuildRewardPanels)
// until the bags are opened or declined.
void BagPanel(UiNode& canvas, RunPanels& p, const Ref<ActiveCar>& front) {
    constexpr float kHintTop = 78.0f, kHintHeight = 36.0f, kBagButtonWidth = 230.0f;
    constexpr float kHeight = kHintTop + kHintHeight + kButtonGap + ButtonsHeight(1);
    UiNode panel =
        Modal(canvas, "Collect Money Bag UI", {kCardWidth, kHeight}, kResultTop, "Money Bags!", kStar);
    const UiNode card = CardOf(panel);
    card.Child("Hint")
        .At({0.5f, 1}, {0, -kHintTop}, {kCardWidth - 40, kHintHeight}, {0.5f, 1})
        .Label("Watch adverts to open a bag: $1,000 to $8,000", 24, Color::white);
    const Vector2 size{kBagButtonWidth, kButtonHeight};
    const float x = (kBagButtonWidth + kButtonGap) * 0.5f;
    Button& open = card.Child("Open Bag")
                       .At({0.5f, 0}, {-x, kCardFoot}, size, {0.5f, 0})
                       .ButtonWith("Open (ad)", kAdvert, 28.0f);
    open.onClick.AddListener([front] { front->GetMoneyBag2x(); });
    Button& collect = card.Child("Collect Bag")
                          .At({0.5f, 0}, {-x, kCardFoot}, size, {0.5f, 0})
                          .ButtonWith("Collect (ad)", kGo, 28.0f);
    collect.onClick.AddListener([front] { front->GetMoneyBag1x(); });
    collect.gameObject().SetActive(false);
    Button& decline = card.Child("No Thanks")
                          .At({0.5f, 0}, {x, kCardFoot}, size, {0.5f, 0})
                          .ButtonWith("No thanks", kNeutral, 28.0f);
    decline.onClick.AddListener([front] { front->CancleBag(); });
    p.bags = &panel.object();
    p.bag2x = &open.gameObject();
    p.bag1x = &collect.gameObject();
}

// Modal like the pause card and in its place, since a spike too can come mid-drift. Built under
// the result cards: when it runs out, its close fade plays under the game-over card that comes at
// once, and what is left of it, faded, never takes the pointer from that card.
void RetryWindow(UiNode& canvas, RunPanels& p, const Ref<ActiveCar>& front) {
    constexpr float kBarTop = kTitleRow, kBarHeight = 20.0f;
    constexpr float kContinueHeight = 76.0f;
    constexpr float kHeight = kBarTop + kBarHeight + kButtonGap + kContinueHeight + kCardFoot;
    UiNode window = Modal(canvas, "Retry UI", {kCardWidth, kHeight}, kPauseTop, "Spiked!", kWarning);
    const UiNode card = CardOf(window);
    p.retrySlider = &Bar(card.Child("Time Left").At({0.5f, 1}, {0, -kBarTop}, {440, kBarHeight}, {0.5f, 1}),
                         kWarning, 0.0f, 1.0f);
    p.retryButton = &card.Child("Continue")
                         .At({0.5f, 0}, {0, kCardFoot}, {320, kContinueHeight}, {0.5f, 0})
                         .ButtonWith("Continue (ad)", kAdvert, 30.0f);
    p.retryButton->onClick.AddListener([front] { front->OnRetrySucsess(); });
    window.object().AddComponent<Animator>().BindTrigger("Close", Tween::FadeOut(0.3f));
    p.retry = &window.object();
}

// Two rows of three; the settings screen's open button, built with that screen, takes the free
// cell (see SeatPauseSettings).
const std::vector<ButtonDef> kPauseGrid{{"Resume", kGo},      {"Restart", kNeutral}, {"New Track", kNeutral},
                                        {"Garage", kNeutral}, {"", kNeutral},        {"Quit", kWarning}};
constexpr size_t kPauseColumns = 3, kPauseSettingsCell = 4;
constexpr float kPauseHeight = kTitleRow + ButtonsHeight(2);

void PausePanel(UiNode& canvas, RunPanels& p, const Ref<ActiveCar>& front) {
    UiNode panel = Modal(canvas, "Pause UI", {kCardWidth, kPauseHeight}, kPauseTop, "Paused", Color::white);
    const auto grid = ButtonGrid(CardOf(panel), kPauseGrid, kPauseColumns);
    grid[0]->onClick.AddListener([front] { front->ResumeGame(); });
    p.pauseButtons = Flow(grid, 1);
    grid[4]->onClick.AddListener([front] { front->gameManager->QuitGame(); });
    p.pause = &panel.object();
}

void NoAdvertNotice(UiNode& canvas, RunPanels& p) {
    // At the top, above the cards and so clear of every result panel's buttons.
    UiNode notice = canvas.Child("No Advert").At({0.5f, 1}, {0, -30}, {520, 52}, {0.5f, 1}).Active(false);
    Plate(notice, 26.0f);
    notice.Child("Text").Fill().Label("No advert available right now", 26, Color::white);
    p.noAdvert = &notice.object();
}
}  // namespace

void PlaceAsResultCard(RectTransform& card) {
    card.Set({0.5f, 0.5f}, {0, kResultTop}, {kCardWidth, card.sizeDelta.y}, {0.5f, 1});
}

void SeatPauseSettings(Button& open, GameObject& settings) {
    const Vector2 cell = Cell(kPauseSettingsCell, kPauseGrid.size(), kPauseColumns);
    // The button is the pause panel's child, over the whole screen: the cell from the card's top.
    UiNode(open.gameObject())
        .At({0.5f, 0.5f}, {cell.x, kPauseTop - kPauseHeight + cell.y}, kButtonSize, {0.5f, 0});
    Text& label = *open.gameObject().GetChild(0)->GetComponent<Text>();
    label.text = "Settings";
    label.fontSize = 28.0f;
    // The settings screen has a dim of its own.
    GameObject& pause = *open.gameObject().parentObject();
    StepAside::ForPanel(*pause.parentObject(), pause, {&settings});
}

RunPanels BuildRunPanels(Scene& scene, ActiveCar& front) {
    RunPanels p;
    const Ref<ActiveCar> car(&front);
    UiNode canvas = MakeCanvas(scene, "Run Panels", 10);
    RetryWindow(canvas, p, car);
    WinPanel(canvas, p);
    GameOverPanel(canvas, p);
    BagPanel(canvas, p, car);
    PausePanel(canvas, p, car);
    NoAdvertNotice(canvas, p);
    return p;
}
