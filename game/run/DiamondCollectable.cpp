/*
 * The car's first entry credits DiamondAmount to the wallet found in Start, celebrates, then hands
 * the object to Pickup::Leave.
 */
#include "game/run/DiamondCollectable.h"

#include "engine/core/World.h"
#include "game/core/Diamond.h"
#include "game/run/Pickup.h"
#include "game/run/PlayerContact.h"

void DiamondCollectable::Start() {
    diamond = FindObjectOfType<Diamond>();
}

void DiamondCollectable::OnTriggerEnter(Collider& other) {
    if (collected || !IsPlayer(other)) return;
    GiveDiamond();
    Pickup::Leave(gameObject(), destroy);
}

// Does not test collected itself; callers must, or it pays again.
void DiamondCollectable::GiveDiamond() {
    diamond->IncDiamond(DiamondAmount);
    diamond->PlayAnim(DiamondAmount);
    Pickup::Celebrate(Effect, CollectSound);
    collected = true;
}
