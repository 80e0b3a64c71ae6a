#pragma once
// A checkpoint gate: driving through its trigger pays stars and money by the car's sideways
// speed; hitting its solid collider takes a paid pass back. A failed gate can be passed again.
#include <memory>

#include "engine/core/Behaviour.h"

class AudioSource;
class GameManager;
class Material;
class MeshRenderer;

class CheckPoint : public Behaviour {
public:
    Ref<GameManager> gameManager;
    float starAmount = 1.5f;
    /// Money per metre per second of sideways speed at the pass.
    float moneyAmount = 16.0f;
    Ref<MeshRenderer> mesh;
    std::shared_ptr<Material> Default;
    std::shared_ptr<Material> Failed;
    std::shared_ptr<Material> Correct;
    bool isPassed = false;
    int givenMoney = 0;
    Ref<AudioSource> sound;
    Ref<AudioSource> FailSound;

    void PassCheck(float sideWayV);
    void FailedCheck();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Show(const std::shared_ptr<Material>& look);
};
