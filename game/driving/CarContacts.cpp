// What the car does when it hits tagged objects or drives into tagged triggers.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"

namespace {
// Impacts at or below this do nothing.
constexpr float kHardHit = 0.065f;
// The speed into an object (units a second) at which an impact counts 1.
constexpr float kImpactReferenceSpeed = 16.0f;

// How hard the car met the object: its speed along the contact normal, over the reference
// speed, squared, so a hit costs by its energy. A glancing touch at full speed barely counts, a
// hard head-on hit costs a large share of the health, and walls only hurt from about 4 units a
// second; the car's own speed scale (its gearbox, its damage, the hand brake) plays no part.
float Impact(const Collision& collision) {
    const Vector3 v = collision.relativeVelocity;
    const float into =
        collision.contactCount() > 0 ? std::abs(glm::dot(v, collision.GetContact(0).normal)) : glm::length(v);
    const float ratio = into / kImpactReferenceSpeed;
    return ratio * ratio;
}
}  // namespace

void CarSystem::OnCollisionEnter(const Collision& collision) {
    const GameObject& other = collision.gameObject();
    const float s = Impact(collision);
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
