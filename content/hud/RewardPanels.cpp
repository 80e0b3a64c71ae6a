#include "content/hud/RewardPanels.h"

#include <string>

#include "content/autopilot/RewardPilot.h"
#include "content/hud/DoubleMoneyOffer.h"
#include "content/hud/HudStyle.h"
#include "content/hud/RunPanels.h"
#include "content/hud/StepAside.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"

using namespace HudStyle;

namespace {
// The double-money stages go between a result card's totals and its buttons, each under its
// caption; the card grows by the room they take.
constexpr float kStageHeight = 84.0f;
const Vector2 kStageSize{440, kStageHeight};
constexpr float kCaptionHeight = 28.0f, kCaptionGap = 6.0f;
constexpr float kStagesHeight = kCaptionGap + kCaptionHeight + kCaptionGap + kStageHeight;

Text& ButtonLabel(Button& button) {
    return *button.gameObject().GetChild(0)->GetComponent<Text>();
}

// A plate over the whole button with an empty label as its child 0; opaque, so the stage's own
// amount does not show through under the marker's word.
GameObject& Marker(const UiNode& button, const char* name, Color color) {
    UiNode marker = button.Child(name).Fill().Active(false);
    marker.Box(Color::Hex(0x0d1520), 14.0f);
    marker.Child("Label").Fill().Label("", 34, color, TextAnchor::MiddleCenter, true);
    return marker.object();
}

// Moves the button's label (its "Get $" amount) to the upper part and puts a caption above it.
Text& StageButton(UiNode& stage, Button& button, const std::string& caption) {
    Text& amount = ButtonLabel(button);
    UiNode(amount.gameObject()).At({0.5f, 1}, {0, -6}, {kStageSize.x - 20, 48}, {0.5f, 1});
    amount.fontSize = 36.0f;
    stage.Child("Caption")
        .At({0.5f, 1}, {0, kCaptionGap}, {kStageSize.x + 200, kCaptionHeight}, {0.5f, 0})
        .Label(caption, 24, kStar);
    return amount;
}

DoubleMoneyStages AddDoubleMoney(GameObject& card, float bodyBottom, int secondIndex,
                                 const Ref<ActiveCar>& front, GameManager& gm) {
    RectTransform& rect = *card.GetComponent<RectTransform>();
    DoubleMoneyOffer& offer = card.parentObject()->parentObject()->AddComponent<DoubleMoneyOffer>();
    offer.gameManager = &gm;
    offer.card = &rect;
    offer.withoutOffer = rect.sizeDelta.y;
    rect.sizeDelta.y += kStagesHeight;
    offer.withOffer = rect.sizeDelta.y;
    const float top = -(bodyBottom + kStagesHeight - kStageHeight);
    DoubleMoneyStages s;
    UiNode cardNode(card);

    UiNode first = cardNode.Child("Double Money").At({0.5f, 1}, {0, top}, kStageSize, {0.5f, 1});
    s.first = &first.ButtonWith("Get $0", kAdvert);
    s.firstAmount = &StageButton(first, *s.first, "Double it with an advert");
    s.countdown = &Bar(first.Child("Time Left").At({0.5f, 0}, {0, 12}, {kStageSize.x - 60, 14}, {0.5f, 0}),
                       kStar, 0.0f, 1.0f);
    s.countdown->SetValueWithoutNotify(1.0f);
    s.timeOut = &Marker(first, "Time Out", kWarning);
    s.first->onClick.AddListener([front] { front->Money2x(); });
    offer.stage = &first.object();

    UiNode second = cardNode.Child("Collect Double").At({0.5f, 1}, {0, top}, kStageSize, {0.5f, 1});
    s.second = &second.ButtonWith("Get $0", kGo);
    s.secondAmount = &StageButton(second, *s.second, "Your doubled money");
    Marker(second, "Collected", kMoney);
    s.second->onClick.AddListener([front] { front->Money1x(); });
    second.Active(false);
    second.transform()->SetSiblingIndex(secondIndex);
    return s;
}

void Wire(Money2xSystem& system, const DoubleMoneyStages& win, const DoubleMoneyStages& over) {
    system.WtimeSlider = win.countdown;
    system.WOutUI = win.timeOut;
    system.WmoneyAmountTxt2X = win.firstAmount;
    system.WmoneyAmountTxt1X = win.secondAmount;
    system.GtimeSlider = over.countdown;
    system.GOutUI = over.timeOut;
    system.GmoneyAmountTxt2X = over.firstAmount;
    system.GmoneyAmountTxt1X = over.secondAmount;
}

// Shows the bag count on both special stages whenever the bag panel comes up.
class BagCountLabels : public Behaviour {
public:
    Ref<GameManager> gameManager;
    Ref<Text> labels[2];

protected:
    void OnEnable() override {
        for (const Ref<Text>& label : labels)
            if (label && gameManager) label->text = std::to_string(gameManager->money_count) + "x";
    }
};

// The counting bag buttons: child 0 opens, child 1 collects; each count is child 0's child 0.
void CountingBagButtons(const RunPanels& panels, GameManager& gm, const Ref<ActiveCar>& front,
                        RewardPanels& r) {
    GameObject& open = *panels.bag2x;
    UiNode holder = UiNode(*open.parentObject()).Child("Bag Buttons");
    const RectTransform& place = *open.GetComponent<RectTransform>();
    RectTransform& rect = holder.rect();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.anchoredPosition;
    rect.sizeDelta = place.sizeDelta;
    const Ref<GameObject> panel(holder.object());
    BagCountLabels& counts = holder.object().AddComponent<BagCountLabels>();
    counts.gameManager = &gm;
    const struct {
        const char* name;
        const char* label;
        Color color;
    } stages[] = {{"Open", "Open (ad)", kAdvert}, {"Collect", "Collect (ad)", kGo}};
    Button* made[2] = {};
    for (int i = 0; i < 2; ++i) {
        UiNode stage = holder.Child(stages[i].name).Fill();
        made[i] = &stage.ButtonWith(stages[i].label, stages[i].color, 28.0f);
        counts.labels[i] = &UiNode(*stage.object().GetChild(0))
                                .Child("Count")
                                .At({1, 1}, {-6, -2}, {60, 30}, {1, 1})
                                .Label("1x", 22, kStar, TextAnchor::MiddleRight, true);
    }
    made[0]->onClick.AddListener([front, panel] { front->GetMoneyBag2xSpacial(*panel); });
    made[1]->onClick.AddListener([front, panel] { front->GetMoneyBag1xSpacial(*panel); });
    made[1]->gameObject().SetActive(false);
    // The plain buttons leave for good; the supervisor's stage switches drive the counting ones.
    panels.bag2x->SetActive(false);
    panels.bag1x->SetActive(false);
    gm.MoneyBag2xBtn = &made[0]->gameObject();
    gm.MoneyBag1xBtn = &made[1]->gameObject();
    r.openBag = made[0];
    r.collectBag = made[1];
}

GameObject& CardOf(GameObject& panel) {
    return *panel.GetChild(0);
}

// In a run one card stands on the screen at a time, in the result cards' place: the bag offer
// takes the result card's, the received card the bag offer's or the result card's, each with the
// dim of the panel it covers.
void OneCardAtATime(const RunPanels& panels, GameObject& received) {
    PlaceAsResultCard(*CardOf(received).GetComponent<RectTransform>());
    GameObject& host = *received.parentObject();
    StepAside::ForPanel(host, *panels.win, {panels.bags, &received});
    StepAside::ForPanel(host, *panels.gameOver, {panels.bags, &received});
    StepAside::ForPanel(host, *panels.bags, {&received});
}
}  // namespace

ReceivedPanel BuildReceivedPanel(Scene& scene) {
    UiNode canvas = MakeCanvas(scene, "Reward Panels", 11);
    UiNode panel = canvas.Child("Recived Panel").Fill().Active(false);
    panel.Box(Color(0.0f, 0.0f, 0.0f, 0.5f));
    UiNode card = panel.Child("Card").At({0.5f, 0.5f}, {0, 0}, {560, 340});
    card.Box(kPanel, 24.0f);
    card.Child("Title")
        .At({0.5f, 1}, {0, -22}, {520, 60}, {0.5f, 1})
        .Label("Received!", 48, kStar, TextAnchor::MiddleCenter, true);
    ReceivedPanel r;
    RecivedSystem& s = r.recived;
    s.RecivedPanel = &panel.object();
    auto amount = [](UiNode layout, Vector2 at, Color color) -> Text& {
        return layout.Child("Amount")
            .At({0.5f, 0.5f}, at, {260, 70})
            .Label("0", 56, color, TextAnchor::MiddleCenter, true);
    };
    auto caption = [](UiNode layout, Vector2 at, const char* text) {
        layout.Child("Caption").At({0.5f, 0.5f}, at, {260, 30}).Label(text, 24, Color::white);
    };
    auto layout = [&card](const char* name) {
        return card.Child(name).At({0.5f, 0.5f}, {0, 10}, {520, 140});
    };

    UiNode money = layout("Money");
    s.MoneyRecivedPanel = &money.object();
    s.MoneyRecivedTxt = &amount(money, {0, 14}, kMoney);
    caption(money, {0, -40}, "added to your money");
    UiNode diamonds = layout("Diamonds");
    s.DiamondRecivedPanel = &diamonds.object();
    s.DiamondRecivedTxt = &amount(diamonds, {0, 14}, kDiamond);
    caption(diamonds, {0, -40}, "diamonds");
    UiNode both = layout("Money And Diamonds");
    s.MoneyAndDiamondRecivedPanel = &both.object();
    s.MoneyRecivedTxt2 = &amount(both, {-130, 14}, kMoney);
    caption(both, {-130, -40}, "money");
    s.DiamondRecivedTxt2 = &amount(both, {130, 14}, kDiamond);
    caption(both, {130, -40}, "diamonds");

    r.close =
        &card.Child("Close").At({0.5f, 0}, {0, 26}, {220, 70}, {0.5f, 0}).ButtonWith("Nice!", kGo, 30.0f);
    const Ref<GameObject> shown(panel.object());
    r.close->onClick.AddListener([shown] { shown->SetActive(false); });
    return r;
}

RewardPanels BuildRewardPanels(Scene& scene, const RunPanels& panels, ActiveCar& front, GameManager& gm,
                               bool countingBags) {
    const Ref<ActiveCar> car(&front);
    RewardPanels r;
    r.win =
        AddDoubleMoney(CardOf(*panels.win), panels.winBodyBottom, Money2xSystem::kWinSecondStage, car, gm);
    r.gameOver = AddDoubleMoney(CardOf(*panels.gameOver), panels.overBodyBottom,
                                Money2xSystem::kGameOverSecondStage, car, gm);
    Wire(gm.Money2xSystem, r.win, r.gameOver);
    r.received = BuildReceivedPanel(scene);
    OneCardAtATime(panels, *r.received.recived.RecivedPanel);
    gm.RecivedSystem = r.received.recived;

    r.openBag = panels.bag2x->GetComponent<Button>();
    r.collectBag = panels.bag1x->GetComponent<Button>();
    if (countingBags) CountingBagButtons(panels, gm, car, r);
    if (Transform* decline = CardOf(*panels.bags).transform().Find("No Thanks"))
        r.declineBag = decline->gameObject().GetComponent<Button>();
    RewardPilot::AddIfEnabled(gm, r);
    return r;
}
