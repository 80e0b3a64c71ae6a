/*
 * Plays a pickup's optional effects and takes it out of the scene, by hiding or destroying it.
 */
#include "game/run/Pickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

void Pickup::Celebrate(const Ref<ParticleSystem>& effect, const Ref<AudioSource>& sound) {
    if (effect) effect->Play();
    if (sound) sound->Play();
}

void Pickup::Leave(GameObject& pickup, bool destroyParent) {
    if (!destroyParent) {
        pickup.SetActive(false);
    } else if (GameObject* parent = pickup.parentObject()) {
        Destroy(*parent);
    } else {
        // A pickup without a parent is destroyed alone.
        Destroy(pickup);
    }
}
