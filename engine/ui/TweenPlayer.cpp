/*
 * Turns an animator's triggers and flag changes into running tweens and writes their samples onto
 * the target. Update first starts new tweens, then advances them all and drops the finished ones.
 * Samples are applied to the captured rest values and not to the current ones, so nothing
 * accumulates from frame to frame. The rest values are kept per player, not per target, so calls
 * to Play on one player must share a target.
 */
#include "engine/ui/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {
// Slack for rounding when deciding whether a sample is back at rest.
constexpr float kRestTolerance = 1e-4f;

float Progress(const Tween& t, float elapsed) {
    // A tween without duration goes straight to its end instead of dividing by zero.
    return t.duration > 0.0f ? Mathf::Clamp01(elapsed / t.duration) : 1.0f;
}
}  // namespace

void TweenPlayer::BindTrigger(const std::string& name, Tween tween) {
    triggers_[name] = std::move(tween);
}

void TweenPlayer::BindFlag(const std::string& name, Tween onRaise, std::optional<Tween> onLower) {
    // The flag is taken to be off at first, so one that is already on plays onRaise at the next
    // Update.
    flags_[name] = {std::move(onRaise), std::move(onLower), false};
}

bool TweenPlayer::Has(const Tween& t, Channel c) {
    switch (c) {
        case kScale:
            return static_cast<bool>(t.scale);
        case kAlpha:
            return static_cast<bool>(t.alpha);
        default:
            return static_cast<bool>(t.offset);
    }
}

bool TweenPlayer::Busy(Channel c) const {
    return std::any_of(running_.begin(), running_.end(), [c](const Running& r) { return Has(r.tween, c); });
}

void TweenPlayer::CaptureRest(GameObject& target, Channel c) {
    if (c == kScale) {
        restScale_ = target.transform().localScale();
    } else if (c == kAlpha) {
        restAlpha_.clear();
        // Show fades exactly this list, so a graphic added under the target later is left alone
        // until the next capture.
        for (Graphic* g : target.GetComponentsInChildren<Graphic>(true))
            restAlpha_.push_back({g, g->color.a});
    } else if (auto* rt = target.GetComponent<RectTransform>()) {
        restOffset_ = rt->anchoredPosition;
    }
}

void TweenPlayer::Show(GameObject& target, const Tween& tween, Channel c, float p) {
    if (c == kScale) {
        float k = tween.scale(p);
        target.transform().SetLocalScale(restScale_ * k);
        displaced_[c] = std::abs(k - 1.0f) > kRestTolerance;
    } else if (c == kAlpha) {
        float k = tween.alpha(p);
        for (auto& rest : restAlpha_)
            if (Graphic* g = rest.graphic.get()) g->color.a = rest.alpha * k;
        displaced_[c] = std::abs(k - 1.0f) > kRestTolerance;
    } else {
        Vector2 d = tween.offset(p);
        if (auto* rt = target.GetComponent<RectTransform>()) rt->anchoredPosition = restOffset_ + d;
        displaced_[c] = glm::length(d) > kRestTolerance;
    }
}

void TweenPlayer::Play(GameObject& target, const Tween& tween, const std::string& key) {
    for (int c = 0; c < kChannels; ++c) {
        auto ch = static_cast<Channel>(c);
        // Must run before the erase below, which would make a channel look idle in mid-tween.
        // Capturing an animated value would turn it into the rest: after a fade-out that is alpha
        // 0, and a fade-in would multiply by 0 and stay hidden.
        if (Has(tween, ch) && !Busy(ch) && !displaced_[c]) CaptureRest(target, ch);
    }
    std::erase_if(running_, [&](const Running& r) {
        bool overlaps = r.key == key;
        for (int c = 0; c < kChannels; ++c)
            overlaps =
                overlaps || (Has(r.tween, static_cast<Channel>(c)) && Has(tween, static_cast<Channel>(c)));
        if (!overlaps) return false;
        for (int c = 0; c < kChannels; ++c) {
            auto ch = static_cast<Channel>(c);
            // A PopUp cut off by a ScalePulse, for example, jumps to its final alpha of 0.
            if (Has(r.tween, ch) && !Has(tween, ch)) Show(target, r.tween, ch, 1.0f);
        }
        return true;
    });
    running_.push_back({key, tween, 0.0f});
}

void TweenPlayer::Update(Animator& animator) {
    GameObject& target = animator.gameObject();
    // The map goes in name order, so when two triggers fire in one frame for the same channel, the
    // later name wins.
    for (auto& [name, tween] : triggers_)
        if (animator.ConsumeTrigger(name)) Play(target, tween, name);
    for (auto& [name, binding] : flags_) {
        bool now = animator.GetBool(name);
        if (now == binding.last) continue;
        // Stored even when there is no onLower tween, or the next raise would not be seen as a
        // change.
        binding.last = now;
        if (now) {
            Play(target, binding.onRaise, name);
        } else if (binding.onLower) {
            Play(target, *binding.onLower, name);
        }
    }
    for (auto& r : running_) {
        r.elapsed += r.tween.unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
        float p = Progress(r.tween, r.elapsed);
        for (int c = 0; c < kChannels; ++c)
            if (Has(r.tween, static_cast<Channel>(c))) Show(target, r.tween, static_cast<Channel>(c), p);
    }
    // Erased only after the loop above has shown progress 1, which makes the last sample stay
    // exactly at the end.
    std::erase_if(running_, [](const Running& r) { return r.elapsed >= r.tween.duration; });
}
