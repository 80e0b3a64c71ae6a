#pragma once
/// The base of the game's scripted components: per-frame callbacks, routines and delayed calls.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Collision;
class Collider;

class Behaviour : public Component {
public:
    /// Starts a routine; its first step runs at once. On an object that is not active in the
    /// hierarchy nothing starts and the handle is empty. Deactivating the object stops it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// Calls fn after `delay` seconds of game time. The name serves CancelInvoke and IsInvoking.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    /// Calls fn after `delay` seconds of game time, then every `rate` seconds.
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

protected:
    friend class World;
    /// Once, before the first FixedUpdate or Update, for a behaviour that is enabled and active.
    virtual void Start() {}
    // The empty defaults tell the world that the class has nothing to do there, and it stops
    // calling them: an override never calls these base versions.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    /// A behaviour with nothing to do for a while stops its Update calls until it wants them.
    void SetUpdateWanted(bool wanted);
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}

public:
    /// Called by the physics layer; routes to the protected callbacks through the world's guard.
    void DeliverCollisionEnter(const Collision& collision);
    void DeliverTriggerEnter(Collider& other);

private:
    bool started_ = false;
    bool startQueued_ = false;
    int updateSlot_ = -1;
};
