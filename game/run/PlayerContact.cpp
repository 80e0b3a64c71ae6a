/*
 * Decides whether a contact belongs to the player's car, by the collider's own tag or its body's.
 */
#include "game/run/PlayerContact.h"

#include "engine/physics/Collision.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}

bool IsPlayer(const Collider& collider) {
    if (collider.CompareTag(kPlayerTag)) return true;
    const Rigidbody* body = collider.attachedRigidbody();
    return body && body->CompareTag(kPlayerTag);
}

bool IsPlayer(const Collision& collision) {
    // A collision without a collider counts as no player.
    return collision.collider && IsPlayer(*collision.collider);
}
