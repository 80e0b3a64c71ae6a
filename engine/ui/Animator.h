#pragma once
/// Triggers and flags that drive a UI element's small built-in animations. The animations
/// themselves (scale and alpha pulses) are tweens the UI layer plays; this keeps the state and
/// what was asked of it, so game code and tests can read it back.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/TweenPlayer.h"

class Animator : public Behaviour {
public:
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void Play(const std::string& state);

    /// Triggers set and not yet consumed by a tween.
    bool IsTriggerPending(const std::string& name) const;
    /// Takes a pending trigger (the tween player calls this); false when it was not set.
    bool ConsumeTrigger(const std::string& name);
    /// Every trigger and Play in the order asked, for inspection.
    const std::vector<std::string>& history() const { return history_; }
    int TriggerCount(const std::string& name) const;
    const std::string& currentState() const { return state_; }

    /// Plays `tween` each time the trigger is set (content names the triggers, e.g. "Inc").
    void BindTrigger(const std::string& name, Tween tween);
    /// Plays `onRaise` when the flag turns true and `onLower`, if given, when it turns false.
    void BindFlag(const std::string& name, Tween onRaise, std::optional<Tween> onLower = std::nullopt);
    bool isTweening() const { return tweens_.playing(); }

protected:
    void Update() override;

private:
    TweenPlayer tweens_;
    std::map<std::string, bool> pending_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::vector<std::string> history_;
    std::string state_;
};
