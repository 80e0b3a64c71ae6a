/*
 * Shows a play mode as locked or open and sells it for diamonds. Init wires the scene manager and
 * labels before Load reads the stored flag, because Lock writes the price into those labels. Later
 * calls to Load repaint the price colours, and PurchaseMode stores the flag that Load looks for.
 */
#include "game/menus/PlayModes.h"

#include <initializer_list>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/core/Diamond.h"
#include "game/menus/ScenceManager.h"

namespace {
// The text on the object reached from `root` through the child positions of `path`, or null.
Text* TextAt(GameObject& root, std::initializer_list<int> path) {
    GameObject* g = &root;
    for (int i : path) {
        // The position is checked at each step, so an overlay with a different layout yields null
        // rather than a wrong child.
        if (i >= g->childCount()) return nullptr;
        g = g->GetChild(i);
    }
    return g->GetComponent<Text>();
}
}  // namespace

void PlayModes::Init(ScenceManager& item) {
    sceneManager = &item;
    SetUpUI();
    Load();
    // Load does nothing for a mode that needs no purchase, so its overlay is hidden here.
    if (!isLocked) Unlock();
}

void PlayModes::SetUpUI() {
    if (!NormelLocked) {
        if (isLocked) Debug::LogWarning("Play mode " + name + " has no lock overlay");
        return;
    }
    diamondTxt = TextAt(*NormelLocked, {1, 0, 0, 1});
    purchaseTxt = TextAt(*NormelLocked, {0, 0});
}

void PlayModes::Load() {
    if (!isLocked) return;
    if (Prefs::GetInt(saveKey, 0) == 1)
        Unlock();
    else
        Lock();
}

void PlayModes::Lock() {
    if (NormelLocked) NormelLocked->SetActive(true);
    if (diamondTxt) diamondTxt->text = Format::N0(diamondCost);
    if (!sceneManager) return;
    // A balance equal to the price is enough: 100 diamonds cover a cost of 100, 99 do not. With no
    // wallet set, the default colour is used.
    const bool shortage = sceneManager->diamond && sceneManager->diamond->diamond_Amount() < diamondCost;
    const Color& c = shortage ? sceneManager->Shortage : sceneManager->Default;
    if (diamondTxt) diamondTxt->color = c;
    if (purchaseTxt) purchaseTxt->color = c;
}

void PlayModes::Unlock() {
    if (NormelLocked) NormelLocked->SetActive(false);
}

void PlayModes::PurchaseMode() {
    if (!sceneManager || !sceneManager->diamond) return;
    Diamond& wallet = *sceneManager->diamond;
    if (wallet.diamond_Amount() < diamondCost) return;
    // The mode and its price go to the file together.
    Prefs::Batch purchase;
    wallet.DecDiamond(diamondCost);
    Prefs::SetInt(saveKey, 1);
    Unlock();
}
