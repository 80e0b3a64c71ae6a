/*
 * Builds the loading screen and connects it to a scene manager. BuildLoadingPanel creates the
 * canvas, the promotional cards, the progress bar and the percentage text, then switches the panel
 * off. GiveLoadingPanel stores the three parts in the manager, which can then show the panel and
 * report progress.
 */
#include "content/scenes/LoadingPanel.h"

#include "content/kit/UiBuilder.h"
#include "content/tuning/MenuTuning.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/menus/LoadingUIManager.h"
#include "game/menus/ScenceManager.h"

namespace {
// Other canvases in a scene must stay below this order, or they would cover the loading panel.
constexpr int kLoadingCanvasOrder = 100;

// Each card takes the same place on the panel, so cards active together would overlap. Names count
// from 1, while the index starts at 0.
void BuildPromo(UiNode& panel, LoadingUIManager& promos, const MenuTuning::Promo& promo, int index) {
    UiNode card = panel.Child("Promo " + std::to_string(index + 1)).At({0.5f, 0.58f}, {0, 0}, {720, 300});
    card.Box(promo.color, 24.0f);
    card.Child("Title")
        .At({0.5f, 0.62f}, {0, 0}, {660, 140})
        .Label(promo.title, 34, Color::white, TextAnchor::MiddleCenter, true);
    Button& open = card.Child("Open")
                       .At({0.5f, 0.0f}, {0, 50}, {260, 70}, {0.5f, 0.0f})
                       .ButtonWith("Find out more", Color::Hex(0x1b2430), 26);
    Ref<LoadingUIManager> manager(&promos);
    // The listener keeps its own link value and a Ref to the manager, and does nothing if the
    // manager is gone.
    open.onClick.AddListener([manager, link = promo.link] {
        if (manager) manager->OpenURL(link);
    });
    promos.adverts.emplace_back(&card.object());
}
}  // namespace

LoadingPanelParts BuildLoadingPanel(Scene& scene) {
    UiNode canvas = MakeCanvas(scene, "Loading Canvas", kLoadingCanvasOrder);
    UiNode panel = canvas.Child("Loading Panel").Fill();
    panel.Box(Color::Hex(0x10161f));
    // Built active so its parts are in place; it is switched off below before anything wakes.
    LoadingUIManager& promos = panel.object().AddComponent<LoadingUIManager>();
    for (int i = 0; i < static_cast<int>(MenuTuning::kLoadingPromos.size()); ++i)
        BuildPromo(panel, promos, MenuTuning::kLoadingPromos[i], i);

    panel.Child("Heading")
        .At({0.5f, 1.0f}, {0, -40}, {600, 70}, {0.5f, 1.0f})
        .Label("LOADING", 44, Color::white, TextAnchor::MiddleCenter, true);
    UiNode bar = panel.Child("Loading Slider").At({0.5f, 0.0f}, {0, 130}, {900, 28}, {0.5f, 0.0f});
    bar.Box(Color::Hex(0x2c3644), 14.0f);
    Slider& slider = bar.object().AddComponent<Slider>();
    Image& fill = bar.Child("Fill").Fill().Box(Color::Hex(0x48c774), 14.0f);
    fill.fillMethod = FillMethod::Horizontal;
    // Starts empty, in step with the "0%" text.
    fill.fillAmount = 0.0f;
    slider.fillImage = &fill;
    Text& percentage = panel.Child("Percentage")
                           .At({0.5f, 0.0f}, {0, 60}, {300, 60}, {0.5f, 0.0f})
                           .Label("0%", 34, Color::white);

    // Comes last, once the parts are in place. The pointers returned below stay usable while the
    // panel is inactive.
    panel.object().SetActive(false);
    return {&panel.object(), &slider, &percentage};
}

void GiveLoadingPanel(Scene& scene, ScenceManager& manager) {
    LoadingPanelParts parts = BuildLoadingPanel(scene);
    manager.loadingPanel = parts.panel;
    manager.loadingSlider = parts.slider;
    manager.PercentageTxt = parts.percentage;
}
