/*
 * Builds a HUD with a money label, a diamond label, a pop-up line and two buttons, then a Wallets
 * object whose Money and Diamond components get pointers to those widgets. A click raises one
 * balance and then plays that wallet's animation for the same amount. The labels have to exist
 * before the wallets are wired, because the wiring takes their addresses. RegisterSandboxScene
 * hands Build to SceneManager under the index its caller picks.
 */
#include "content/scenes/SandboxScene.h"

#include "content/kit/Animations.h"
#include "content/kit/UiBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"

namespace {
void Build(Scene& scene) {
    UiNode hud = MakeCanvas(scene, "HUD");
    hud.Child("Background").Fill().Box(Color::Hex(0x1d2733));

    UiNode moneyLabel = hud.Child("Money Text").At({0, 1}, {30, -30}, {360, 60}, {0, 1});
    Text& moneyText = moneyLabel.Label("$0", 40, Color::Hex(0x7ee08a), TextAnchor::MiddleLeft, true);
    Animator& moneyAnim = moneyLabel.object().AddComponent<Animator>();
    BindBalanceAnimations(moneyAnim);
    UiNode diamondLabel = hud.Child("Diamond Text").At({1, 1}, {-30, -30}, {300, 60}, {1, 1});
    Text& diamondText = diamondLabel.Label("0", 40, Color::Hex(0x7fd4ff), TextAnchor::MiddleRight, true);
    Animator& diamondAnim = diamondLabel.object().AddComponent<Animator>();
    BindBalanceAnimations(diamondAnim);
    UiNode popUp = hud.Child("PopUp").At({0.5f, 0.5f}, {0, 140}, {400, 60});
    Text& popUpText = popUp.Label("", 36, Color::yellow);
    BindPopUpAnimations(popUp.object().AddComponent<Animator>());

    GameObject& wallets = scene.Create("Wallets");
    Money& money = wallets.AddComponent<Money>();
    money.moneyText = &moneyText;
    money.moneyAnim = &moneyAnim;
    // Both wallets get this same text object, so money and diamonds share one message slot.
    money.PopUpTxt = &popUpText;
    Diamond& diamond = wallets.AddComponent<Diamond>();
    diamond.diamondTxt = &diamondText;
    diamond.diamondAnim = &diamondAnim;
    diamond.PopUpTxt = &popUpText;

    // The click listeners run after Build has returned, so they copy these handles instead of
    // capturing locals by reference.
    Ref<Money> m(&money);
    Ref<Diamond> d(&diamond);
    Button& earn = hud.Child("Earn").At({0.5f, 0.5f}, {-170, -40}, {300, 90}).ButtonWith("Earn $250", Color::Hex(0x2f9e57));
    earn.onClick.AddListener([m] {
        m->IncMoney(250);
        m->PlayAnim(250);
    });
    Button& gem = hud.Child("Gem").At({0.5f, 0.5f}, {170, -40}, {300, 90}).ButtonWith("Find a diamond", Color::Hex(0x2f6d9e));
    gem.onClick.AddListener([d] {
        d->IncDiamond(1);
        d->PlayAnim(1);
    });
}
}  // namespace

void RegisterSandboxScene(int buildIndex) { SceneManager::Register(kSandboxScene, buildIndex, Build); }
