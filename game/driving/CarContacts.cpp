// What the car does when it hits tagged objects or drives into tagged triggers.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"

namespace {
// Impact speeds at or below this (in normalised forward speed) do nothing.
constexpr float kHardHit = 0.065f;
}  // namespace

void CarSystem::OnCollisionEnter(const Collision& collision) {
    const GameObject& other = collision.gameObject();
    const float s = std::abs(lastV);
    const bool hard = s > kHardHit;
    const bool wall = other.CompareTag("Side") || other.CompareTag("Damageable");
    const bool spike = other.CompareTag("Spike");
    if (wall && hard) PlayHitSound(s);
    if ((wall || spike) && hard) CrashSystem.Damage(s);
    if (spike && !wait) {
        if (activeCar && activeCar->gameManager) activeCar->gameManager->RetryGameOver();
        wait = true;
    }
}

void CarSystem::PlayHitSound(float impactSpeed) {
    CollisonSound.PlaySound(impactSpeed);
    cullDown = true;
    Invoke("CullDown", 0.2f, [this] { cullDown = false; });
}

void CarSystem::OnTriggerEnter(Collider& other) {
    GameObject& pickup = other.gameObject();
    if (pickup.CompareTag("Boost")) {
        pickup.SetActive(false);
        GiveBoost();
    }
    if (pickup.CompareTag("Money Bag")) {
        if (activeCar && activeCar->gameManager) activeCar->gameManager->OnMoneyBagCollect();
        GameObject* holder = pickup.parentObject();
        GameObject* effect = holder && holder->childCount() > 1 ? holder->GetChild(1) : nullptr;
        if (auto* particles = effect ? effect->GetComponent<ParticleSystem>() : nullptr) particles->Play();
        pickup.SetActive(false);
    }
}
