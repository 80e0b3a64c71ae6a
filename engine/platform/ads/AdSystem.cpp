/*
 * Answers advert loads and runs the one showing advert by the real-time clock. Load only queues an
 * answer with its due time; EndFrame raises the due answers and then steps the countdown. Present
 * opens a show, which ends either in StepShowing with the reward or in CloseShowing without it,
 * and both send the resume that matches Present's pause.
 */
#include "engine/platform/ads/AdSystem.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

AdSystem::AdSystem(AdSettings s, std::vector<PromoCard> c) : settings(s), cards(std::move(c)) {}

AdSystem* AdSystem::Find() {
    World* world = World::current();
    AdSystem* ads = world ? world->GetSystem<AdSystem>() : nullptr;
    if (!ads) Debug::LogError("No advert system is installed; adverts are off");
    return ads;
}

void AdSystem::Initialize(std::function<void()> onComplete) {
    initCompletions_.push_back(std::move(onComplete));
}

// The outcome is settled here and only its delivery waits, so a later change of settings does not
// touch a pending load.
void AdSystem::Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                    detail::AdLoadResult result) {
    // Counted before Refusal reads it: with failEvery at 3, loads 1 and 2 fill and load 3 fails.
    ++loads_;
    PendingLoad load{Time::realtimeSinceStartup + settings.latency, std::nullopt, Refusal(unitId),
                     std::move(result)};
    if (!load.error) {
        // Only filled loads advance the turn. With three cards the fourth filled load gets index 3
        // % 3 = 0, the first card again.
        PromoCard card = cards.empty() ? PromoCard{"Advert"} : cards[nextCard_++ % cards.size()];
        load.info = AdResponseInfo{format, unitId, std::move(card), request.keywords, loads_};
    }
    pendingLoads_.push_back(std::move(load));
}

std::optional<AdError> AdSystem::Refusal(const std::string& unitId) const {
    // Tested first, so an empty identifier is reported as an invalid request even when the fill is
    // Never.
    if (unitId.empty())
        return AdError{AdError::kInvalidRequest, "Invalid request: no advert unit identifier."};
    if (settings.fill == AdFill::Never)
        return AdError{AdError::kNoFill, "No fill: the local network never fills."};
    if (settings.fill == AdFill::FailEvery && settings.failEvery > 0 && loads_ % settings.failEvery == 0)
        return AdError{AdError::kNoFill, fmt::format("No fill: one load in {} fails.", settings.failEvery)};
    return std::nullopt;
}

bool AdSystem::Present(AdFormat format, const PromoCard& card, std::function<void()> onReward) {
    if (isShowing()) {
        Debug::LogWarning("An advert is already showing; \"" + card.title + "\" was not shown");
        return false;
    }
    presentation_ = AdPresentation{format, card, settings.cardSeconds, settings.cardSeconds};
    onReward_ = std::move(onReward);
    showEndsAt_ = Time::realtimeSinceStartup + settings.cardSeconds;
    if (presenter_) presenter_->Present(*presentation_, *this);
    SendPause(true);
    return true;
}

void AdSystem::CloseShowing() {
    if (!isShowing()) return;
    presentation_->state = AdPresentation::State::Closed;
    onReward_ = nullptr;
    if (presenter_) presenter_->Dismiss();
    SendPause(false);
}

void AdSystem::BeginFrame() {
    auto events = std::exchange(queued_, {});
    for (auto& e : events) Deliver(e);
}

void AdSystem::EndFrame() {
    // The list is swapped out first, so a handler that calls Initialize again is answered at the
    // next EndFrame.
    for (auto& done : std::exchange(initCompletions_, {})) {
        initialized_ = true;
        Raise(std::move(done));
    }
    // Handlers may load again, so the ready loads leave the list before any of them runs.
    const double now = Time::realtimeSinceStartup;
    // Stable, so answers keep their request order. With loads due at 1.0, 3.0 and 2.0 and now at
    // 2.5, the first and third are raised and the second stays.
    auto firstWaiting = std::stable_partition(pendingLoads_.begin(), pendingLoads_.end(),
                                              [now](const PendingLoad& l) { return l.readyAt <= now; });
    std::vector<PendingLoad> ready(std::make_move_iterator(pendingLoads_.begin()),
                                   std::make_move_iterator(firstWaiting));
    pendingLoads_.erase(pendingLoads_.begin(), firstWaiting);
    for (auto& l : ready)
        Raise([result = std::move(l.result), info = std::move(l.info), error = std::move(l.error)] {
            if (result) result(info, error);
        });
    StepShowing();
}

void AdSystem::StepShowing() {
    if (!isShowing()) return;
    AdPresentation& p = *presentation_;
    // A 5 second card shown at 10.0 has 2.5 left at 12.5 and ends at the first step at or after
    // 15.0.
    p.secondsLeft = std::max(0.0f, static_cast<float>(showEndsAt_ - Time::realtimeSinceStartup));
    if (p.secondsLeft > 0.0f) {
        if (presenter_) presenter_->Present(p, *this);
        return;
    }
    p.state = AdPresentation::State::Rewarded;
    if (presenter_) presenter_->Dismiss();
    SendPause(false);
    // The state has already left Showing and the callback is taken out, so a reward handler run at
    // once can present another advert.
    if (auto reward = std::exchange(onReward_, nullptr)) Raise(std::move(reward));
}

void AdSystem::SendPause(bool paused) {
    if (World* world = World::current()) world->SendApplicationPause(paused);
}

void AdSystem::Raise(std::function<void()> event) {
    if (onMainThread_)
        queued_.push_back(std::move(event));
    else
        Deliver(event);
}

void AdSystem::Deliver(const std::function<void()>& event) {
    // Caught for each event, so one failing handler does not keep the others from running.
    try {
        if (event) event();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("An advert event failed: ") + e.what());
    }
}
