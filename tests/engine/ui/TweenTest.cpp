/*
 * Plays tweens on one label and checks the scale, alpha and position they leave behind. The
 * fixture builds the label with its rect, image and animator and runs one frame. Each test then
 * binds a tween to a trigger or flag name, raises that name and steps time, since a tween moves
 * only as frames pass. Several tests also write the label's values between tweens, to see what a
 * tween takes as its resting state.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {
class TweenTest : public WorldFixture {
protected:
    TweenTest() {
        Load([this](Scene& s) {
            GameObject& g = s.Create("Label");
            rect = &g.AddComponent<RectTransform>();
            image = &g.AddComponent<Image>();
            animator = &g.AddComponent<Animator>();
        });
        Step();
    }
    float scale() const { return animator->transform().localScale().x; }

    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Animator* animator = nullptr;
};

TEST_F(TweenTest, ATriggerPlaysItsPulseAndEndsAtRest) {
    animator->BindTrigger("Inc", Tween::ScalePulse(1.2f, 0.2f));
    animator->SetTrigger("Inc");
    // A pulse peaks halfway: 0.1 s into 0.2 s the scale is at its full 1.2. The next step passes
    // the end, where the scale must be exactly 1, with no rounding left over.
    StepSeconds(0.1f);
    EXPECT_NEAR(scale(), 1.2f, 0.01f);
    EXPECT_FALSE(animator->IsTriggerPending("Inc"));
    StepSeconds(0.15f);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FALSE(animator->isTweening());

    // A trigger nobody bound stays pending, as asked.
    animator->SetTrigger("Dec");
    Step();
    EXPECT_TRUE(animator->IsTriggerPending("Dec"));
}

TEST_F(TweenTest, UnscaledTweensPlayInAPausedGame) {
    animator->BindTrigger("collected", Tween::PopUp(0.5f).Unscaled());
    // Bound without Unscaled, so it runs on game time and stands still at a time scale of zero.
    animator->BindTrigger("Close", Tween::FadeOut(0.3f));
    Time::timeScale = 0.0f;
    animator->SetTrigger("Close");
    StepSeconds(1.0f);
    EXPECT_EQ(image->color.a, 1.0f);  // game time stands still: the fade has not moved

    animator->SetTrigger("collected");  // takes the alpha over from the stalled fade
    StepSeconds(0.5f);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(scale(), 1.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(image->color.a, 0.0f);  // shown and hidden again on real time
    // The fade never got to run out, so this holds only if the pop-up ended it on taking over the
    // alpha.
    EXPECT_FALSE(animator->isTweening());
    Time::timeScale = 1.0f;
}

TEST_F(TweenTest, AFadeInAfterAFadeOutReturnsToTheOriginalAlpha) {
    // A resting alpha other than 1 tells a return to the original from a fade to fully opaque.
    image->color.a = 0.8f;
    animator->BindFlag("Stunt", Tween::FadeIn(0.1f), Tween::FadeOut(0.1f));
    animator->SetBool("Stunt", true);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    animator->SetBool("Stunt", false);
    StepSeconds(0.2f);
    EXPECT_EQ(image->color.a, 0.0f);
    // The alpha is now 0, left by the fade out. The second fade in must still aim for 0.8, not for
    // the value it starts from.
    animator->SetBool("Stunt", true);
    StepSeconds(0.05f);
    EXPECT_GT(image->color.a, 0.0f);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}

TEST_F(TweenTest, APulsePlaysAroundWhatTheGameSetSince) {
    animator->BindTrigger("Inc", Tween::AlphaPulse(0.5f, 0.1f));
    animator->BindTrigger("Slide", Tween::Slide({0, -40}, 0.1f));
    animator->SetTrigger("Inc");
    StepSeconds(0.2f);
    // Both values change while no tween is running, so the next ones must read their resting state
    // when they start, not when they were bound.
    image->color.a = 0.6f;
    rect->anchoredPosition = {10, 20};
    animator->SetTrigger("Inc");
    animator->SetTrigger("Slide");
    Step();
    EXPECT_LT(image->color.a, 0.6f);
    EXPECT_LT(rect->anchoredPosition.y, 20.0f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);
    EXPECT_EQ(rect->anchoredPosition, Vector2(10, 20));
}

TEST_F(TweenTest, AFlagPlaysOnceWhenItRisesAndATriggerRestarts) {
    animator->BindFlag("Stunt", Tween::ScalePulse(1.5f, 0.2f));
    animator->SetBool("Stunt", true);
    StepSeconds(0.3f);
    EXPECT_EQ(scale(), 1.0f);  // still raised, but the pulse played once
    EXPECT_FALSE(animator->isTweening());

    animator->BindTrigger("Inc", Tween::ScalePulse(1.5f, 0.2f));
    animator->SetTrigger("Inc");
    StepSeconds(0.15f);
    animator->SetTrigger("Inc");  // starts over from the beginning
    // 0.25 s after the first trigger an unbroken pulse would be over and the scale back at 1.
    // Restarted, it is 0.1 s in and at its peak.
    StepSeconds(0.1f);
    EXPECT_NEAR(scale(), 1.5f, 0.02f);
}
}  // namespace
