#pragma once
// What the money and diamond pickups share once they paid: the burst, the sound, and leaving.
class AudioSource;
class GameObject;
class ParticleSystem;
template <class T>
class Ref;

namespace Pickup {
void Celebrate(const Ref<ParticleSystem>& effect, const Ref<AudioSource>& sound);
/// Hides the pickup, or destroys its parent (the pickup and its siblings) with `destroyParent`.
void Leave(GameObject& pickup, bool destroyParent);
}  // namespace Pickup
