#pragma once
// The game's small UI animations, bound to the trigger names the game's components raise.
class Animator;

/// "Inc" and "Dec" on a balance label: a short swell or shrink.
void BindBalanceAnimations(Animator& animator);
/// "collected" on a pop-up label: appear, hold, fade; runs while the game is paused too.
void BindPopUpAnimations(Animator& animator);
