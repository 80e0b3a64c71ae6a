/*
 * Scores one gate. Entering the trigger pays through PassCheck and hitting the solid collider goes
 * to FailedCheck; isPassed and givenMoney carry the state between them, and the material shows it.
 */
#include "game/run/CheckPoint.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerContact.h"

void CheckPoint::Start() {
    mesh = GetComponent<MeshRenderer>();
    Show(Default);
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // The collider may sit on a child of the car, so the parents are searched. Sliding left or
    // right pays alike.
    if (const auto* car = other.gameObject().GetComponentInParent<CarSystem>())
        PassCheck(std::abs(car->carLocalVelocity.x));
}

void CheckPoint::OnCollisionEnter(const Collision& collision) {
    if (IsPlayer(collision)) FailedCheck();
}

void CheckPoint::PassCheck(float sideWayV) {
    if (isPassed) return;
    gameManager->IncStar(starAmount, transform().position());
    if (sound) sound->Play();
    // Fractions are dropped: 16 per unit at 5.3 m/s is 84.8 and pays 84. The paid sum is
    // remembered so that exactly this amount can be taken back.
    const int money = static_cast<int>(moneyAmount * sideWayV);
    gameManager->GiveMoney(money);
    givenMoney = money;
    isPassed = true;
    Show(Correct);
}

void CheckPoint::FailedCheck() {
    // Only a pass that paid money is undone; a pass at no sideways speed keeps its stars.
    if (isPassed && givenMoney > 0) {
        gameManager->DecStar(starAmount);
        gameManager->UngiveMoney(givenMoney);
        givenMoney = 0;
        if (sound) sound->Stop();
        if (FailSound) FailSound->Play();
    }
    isPassed = false;
    Show(Failed);
}

void CheckPoint::Show(const std::shared_ptr<Material>& look) {
    if (mesh && look) mesh->material = look;
}
