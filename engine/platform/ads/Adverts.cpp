/*
 * Forwards the app-wide advert calls to the current world's AdSystem; without one, a call only
 * logs an error and onComplete does not run.
 */
#include "engine/platform/ads/Adverts.h"

#include "engine/platform/ads/AdSystem.h"

void Adverts::Initialize(std::function<void()> onComplete) {
    if (AdSystem* ads = AdSystem::Find()) ads->Initialize(std::move(onComplete));
}

void Adverts::SetAppMuted(bool muted) {
    if (AdSystem* ads = AdSystem::Find()) ads->SetAppMuted(muted);
}

void Adverts::SetRaiseEventsOnMainThread(bool on) {
    if (AdSystem* ads = AdSystem::Find()) ads->SetRaiseEventsOnMainThread(on);
}
