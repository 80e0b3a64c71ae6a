#pragma once
/// Plays an Animator's tweens: takes the triggers that content bound to a tween, notices bound
/// flags turning on or off, and advances the running tweens on the animator's object.
///
/// One tween at a time drives each channel (scale, alpha, position): a new one takes over the
/// channels it uses, and an interrupted tween jumps to its end on the channels nobody takes.
/// A channel animates around the element's rest value, taken when a tween starts on an idle
/// channel, so changes game code makes between tweens are kept; after a tween that ended away
/// from rest (a fade-out), the next one works from the old rest instead.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Tween.h"

class Animator;
class GameObject;
class Graphic;

class TweenPlayer {
public:
    void BindTrigger(const std::string& name, Tween tween);
    void BindFlag(const std::string& name, Tween onRaise, std::optional<Tween> onLower);
    /// Starts `tween` on `target`; one already running under the same key starts over.
    void Play(GameObject& target, const Tween& tween, const std::string& key);
    /// Once a frame: bound triggers and flag changes start tweens, then every tween advances.
    void Update(Animator& animator);
    bool playing() const { return !running_.empty(); }

private:
    struct Running {
        std::string key;
        Tween tween;
        float elapsed = 0.0f;
    };
    struct FlagBinding {
        Tween onRaise;
        std::optional<Tween> onLower;
        bool last = false;
    };
    struct AlphaRest {
        Ref<Graphic> graphic;
        float alpha;
    };
    enum Channel { kScale, kAlpha, kOffset, kChannels };
    static bool Has(const Tween& t, Channel c);
    bool Busy(Channel c) const;
    void CaptureRest(GameObject& target, Channel c);
    /// Shows `tween` at progress `p` on channel `c`, and notes whether that leaves it off rest.
    void Show(GameObject& target, const Tween& tween, Channel c, float p);

    std::map<std::string, Tween> triggers_;
    std::map<std::string, FlagBinding> flags_;
    std::vector<Running> running_;

    Vector3 restScale_{1.0f};
    std::vector<AlphaRest> restAlpha_;
    Vector2 restOffset_{0.0f};
    bool displaced_[kChannels] = {};
};
