/*
 * Stores triggers, flags and numbers by name and logs each trigger and Play call. Setting a
 * trigger leaves it pending; Update passes this object to the tween player, which can take the
 * trigger through ConsumeTrigger and read flags through GetBool.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

void Animator::SetTrigger(const std::string& name) {
    // Setting a trigger twice before it is consumed leaves one pending but two entries in the
    // history.
    pending_[name] = true;
    history_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    pending_.erase(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    // Looks up without inserting, so a flag that was never set reads as false.
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    ints_[name] = value;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

void Animator::Play(const std::string& state) {
    state_ = state;
    history_.push_back(state);
}

bool Animator::IsTriggerPending(const std::string& name) const {
    return pending_.count(name) > 0;
}

bool Animator::ConsumeTrigger(const std::string& name) {
    return pending_.erase(name) > 0;
}

int Animator::TriggerCount(const std::string& name) const {
    // Counts history entries, so a Play of a state with the same name counts too, and resetting a
    // trigger lowers nothing.
    return static_cast<int>(std::count(history_.begin(), history_.end(), name));
}

void Animator::BindTrigger(const std::string& name, Tween tween) {
    tweens_.BindTrigger(name, std::move(tween));
}

void Animator::BindFlag(const std::string& name, Tween onRaise, std::optional<Tween> onLower) {
    tweens_.BindFlag(name, std::move(onRaise), std::move(onLower));
}

void Animator::Update() {
    tweens_.Update(*this);
}
