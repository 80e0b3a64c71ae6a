/*
 * Drives the doubled-money offer on the win and game-over panels together. DisplayUI sets the
 * amount, StartTimeOut drains both sliders step by step, and either the countdown ends in TimeOut
 * or On2xAdFinish swaps the first-stage buttons for the second-stage ones. On2XMoneyColected then
 * closes the offer. The supervisor sets Stop to halt the countdown and pays out dubledMoney
 * itself; the code here only changes the panels.
 */
#include "game/run/Money2xSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"

namespace {
void Write(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// The first-stage button of a panel: the time-out marker's parent.
GameObject* FirstStage(const Ref<GameObject>& outMarker) {
    return outMarker ? outMarker->parentObject() : nullptr;
}

GameObject* SecondStage(const Ref<GameObject>& outMarker, int index) {
    GameObject* first = FirstStage(outMarker);
    GameObject* panel = first ? first->parentObject() : nullptr;
    // Null comes back when a link of the climb from marker to button to panel is missing or the
    // panel has too few children; index 6 needs at least seven.
    return panel && index < panel->childCount() ? panel->GetChild(index) : nullptr;
}

void Disable(GameObject* buttonObject) {
    if (Button* button = buttonObject ? buttonObject->GetComponent<Button>() : nullptr)
        button->interactable = false;
}

// The label of a marker: its child 0.
void Mark(GameObject* marker, const std::string& text) {
    if (!marker) return;
    marker->SetActive(true);
    if (marker->childCount() == 0) return;
    if (Text* label = marker->GetChild(0)->GetComponent<Text>()) label->text = text;
}

// Lowers the slider by `amount`; true once it has run out.
bool RunDown(const Ref<Slider>& slider, float amount) {
    if (!slider) return false;
    slider->SetValue(slider->value() - amount);
    return slider->value() <= 0.0f;
}
}  // namespace

void Money2xSystem::DisplayUI(int amount) {
    const std::string text = "Get $" + Format::N0(amount);
    Write(WmoneyAmountTxt2X, text);
    Write(GmoneyAmountTxt2X, text);
    // The second-stage label copies the first-stage one, so it keeps its old text on a panel
    // without a first-stage label.
    if (WmoneyAmountTxt2X) Write(WmoneyAmountTxt1X, WmoneyAmountTxt2X->text);
    if (GmoneyAmountTxt2X) Write(GmoneyAmountTxt1X, GmoneyAmountTxt2X->text);
    dubledMoney = amount;
}

void Money2xSystem::StartTimeOut() {
    if (!timeOuting || Stop) return;
    const float amount = timeOutSpeed * Time::deltaTime;
    // Both sliders are lowered before the results are combined, since a short-circuiting test
    // would leave the second one behind. At 0.25 units per second a slider starting at 1 lasts
    // about 4 seconds.
    const bool winOut = RunDown(WtimeSlider, amount);
    const bool overOut = RunDown(GtimeSlider, amount);
    if (winOut || overOut) TimeOut();
}

void Money2xSystem::TimeOut() {
    // Clearing the flag makes later steps return early, so the time-out runs once.
    timeOuting = false;
    for (const Ref<GameObject>& marker : {WOutUI, GOutUI}) {
        Mark(marker.get(), "Time Out");
        Disable(FirstStage(marker));
    }
}

void Money2xSystem::On2xAdFinish() {
    for (const Ref<GameObject>& marker : {WOutUI, GOutUI})
        if (GameObject* first = FirstStage(marker)) first->SetActive(false);
    if (GameObject* win = SecondStage(WOutUI, kWinSecondStage)) win->SetActive(true);
    if (GameObject* over = SecondStage(GOutUI, kGameOverSecondStage)) over->SetActive(true);
}

void Money2xSystem::On2XMoneyColected() {
    for (GameObject* second :
         {SecondStage(WOutUI, kWinSecondStage), SecondStage(GOutUI, kGameOverSecondStage)}) {
        if (!second) continue;
        Disable(second);
        if (second->childCount() > 2) Mark(second->GetChild(2), "Collected!");
    }
}
