/*
 * Builds the advert's overlay on the first Present and then only rewrites its countdown text. The
 * canvas root holds the card, and the card holds the labels and the close button. A click on that
 * button goes to AdSystem::CloseShowing, which comes back here through Dismiss to destroy the
 * overlay.
 */
#include "engine/platform/ads/PromoCardPresenter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
GameObject& Element(const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& g = GameObject::Create(name, &parent);
    g.AddComponent<RectTransform>().Set(anchor, position, size);
    return g;
}

Text& Label(const char* name, Transform& parent, Vector2 position, Vector2 size, std::string text,
            float fontSize) {
    Text& label = Element(name, parent, {0.5f, 0.5f}, position, size).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.bold = true;
    return label;
}
}  // namespace

std::string PromoCardPresenter::CountdownText(float secondsLeft) {
    // Rounds up, so 4.2 seconds read as 5 and the last second reads as 1 until it has run out.
    return fmt::format("Reward in {}", static_cast<int>(std::ceil(secondsLeft)));
}

void PromoCardPresenter::Present(const AdPresentation& showing, AdSystem& ads) {
    // Tested at every step, since the overlay may have gone with its scene; Build then makes it
    // again with the current countdown.
    if (!root_) Build(showing, ads);
    if (countdown_) countdown_->text = CountdownText(showing.secondsLeft);
}

void PromoCardPresenter::Dismiss() {
    if (root_) Destroy(*root_);
    // Clearing both references makes the next advert build its own overlay.
    root_ = nullptr;
    countdown_ = nullptr;
}

void PromoCardPresenter::Build(const AdPresentation& showing, AdSystem& ads) {
    GameObject& root = GameObject::Create("Advert overlay");
    root.AddComponent<RectTransform>().Stretch();
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    root_ = root;

    // The whole screen, as a video advert takes it: a card with an edge lies across whatever the
    // game shows under it and cuts its labels in half.
    GameObject& card = GameObject::Create("Card", &root.transform());
    card.AddComponent<RectTransform>().Stretch();
    card.AddComponent<Image>().color = showing.card.color;
    Label("Title", card.transform(), {0.0f, 60.0f}, {1000.0f, 180.0f}, showing.card.title, 64.0f);
    countdown_ = Label("Countdown", card.transform(), {0.0f, -150.0f}, {600.0f, 60.0f},
                       CountdownText(showing.secondsLeft), 34.0f);

    GameObject& close = Element("Close", card.transform(), {1.0f, 1.0f}, {-60.0f, -60.0f}, {72.0f, 72.0f});
    Image& closeFace = close.AddComponent<Image>();
    closeFace.color = Color(0.1f, 0.1f, 0.1f, 0.9f);
    // Half of the 72 unit side, which rounds the square into a circle.
    closeFace.cornerRadius = 36.0f;
    Button& button = close.AddComponent<Button>();
    button.targetGraphic = closeFace;
    // Holds the system by reference, so the system must outlive this button.
    button.onClick.AddListener([&ads] { ads.CloseShowing(); });
    Label("Label", close.transform(), {0.0f, 0.0f}, {72.0f, 72.0f}, "X", 34.0f);
}
