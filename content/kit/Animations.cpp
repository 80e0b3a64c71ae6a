/*
 * Binds unscaled tweens to trigger names; a scale of 1.18 swells the label and 0.88 shrinks it.
 */
#include "content/kit/Animations.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Tween.h"

void BindBalanceAnimations(Animator& animator) {
    animator.BindTrigger("Inc", Tween::ScalePulse(1.18f, 0.3f).Unscaled());
    animator.BindTrigger("Dec", Tween::ScalePulse(0.88f, 0.25f).Unscaled());
}

void BindPopUpAnimations(Animator& animator) {
    animator.BindTrigger("collected", Tween::PopUp(0.8f).Unscaled());
}
