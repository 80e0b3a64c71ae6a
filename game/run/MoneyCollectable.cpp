/*
 * Pays the wallet when the player's car enters the trigger, then plays the burst and removes the
 * pickup.
 */
#include "game/run/MoneyCollectable.h"

#include "engine/core/World.h"
#include "game/core/Money.h"
#include "game/run/Pickup.h"
#include "game/run/PlayerContact.h"

void MoneyCollectable::Start() {
    money = FindObjectOfType<Money>();
}

void MoneyCollectable::OnTriggerEnter(Collider& other) {
    // A car can bring several colliders into the trigger; the flag lets only the first one pay.
    if (collected || !IsPlayer(other)) return;
    Givemoney();
    Pickup::Leave(gameObject(), destroy);
}

void MoneyCollectable::Givemoney() {
    money->IncMoney(moneyAmount);
    money->PlayAnim(moneyAmount);
    Pickup::Celebrate(Effect, CollectSound);
    collected = true;
}
