/*
 * One routine drives this code: it puts the coordinators on hold, then asks the time service until
 * a request succeeds. The order after that matters: the start time is stored, each coordinator is
 * served, the notes are hidden, and then the countdowns resume. A successful response with
 * unreadable text also ends the loop, because ParseTime falls back to the device's clock.
 */
#include "game/garage/upgrades/OnlineManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/AppSettings.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/TimeData.h"

namespace {
// The coordinator sits three levels below its car object.
GameObject* CarObjectOf(CarUpgradeSystem& system) {
    GameObject* g = &system.gameObject();
    // Ends with null when the hierarchy has fewer levels; Serve then hands over the answer without
    // touching any car object.
    for (int i = 0; i < 3 && g; ++i) g = g->parentObject();
    return g;
}
}  // namespace

std::int64_t OnlineManager::ParseTime(const std::string& json) {
    return TimeData::ParseTime(json);
}

std::string OnlineManager::TimeServiceUrl() {
    // Trailing slashes are stripped below, so a setting that ends in "/" does not produce "//api"
    // in the address.
    std::string host = AppSettings::Get("time_host", "https://timeapi.io");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/api/Time/current/zone?timeZone=UTC";
}

void OnlineManager::Start() {
    StartRoutine(GetOnlineTime());
}

Routine OnlineManager::GetOnlineTime() {
    Debug::Log("Waiting For Web time Response");
    gotOnlineTime = false;
    for (const Ref<CarUpgradeSystem>& system : carUpgradeSystems)
        if (system) system->WaitForOnlineTime();
    for (;;) {
        WebResponse response = co_await WebRequest::Get(TimeServiceUrl());
        if (response.ok()) {
            Debug::Log("GOT Web time Response");
            // Read once here; the coordinators only need to know that it came.
            onlineStartTime = ParseTime(response.text);
            // A service that answers with the epoch itself must still open the gate.
            if (onlineStartTime == 0) onlineStartTime = 1;
            for (const Ref<CarUpgradeSystem>& system : carUpgradeSystems)
                if (system) Serve(*system);
            gotOnlineTime = true;
            ShowOfflineNotes(false);
            for (const Ref<CarUpgradeSystem>& system : carUpgradeSystems)
                if (system) system->ResumeCountdown();
            co_return;
        }
        Debug::LogWarning("Failed to get online time. Retrying in 6 seconds...");
        Debug::Log("Time service: " + Debug::Excerpt(response.error));
        // Asked again after each failure, so the notes follow jobs that begin or end between two
        // attempts.
        ShowOfflineNotes(AnyJobWaiting());
        co_await Wait(6.0f);
    }
}

void OnlineManager::Serve(CarUpgradeSystem& system) {
    GameObject* car = CarObjectOf(system);
    if (!car) {
        system.SetOnlineTime();
        system.CarHealthFixSystem.ShowLoading(false);
        return;
    }
    // The car is switched on while its coordinator takes the answer. A car that was already shown
    // becomes carObject and so passes the test at the end and stays on; a hidden one is normally
    // hidden again. Reading the state after SetActive(true) would make every car look shown.
    const bool wasActive = car->activeSelf();
    car->SetActive(true);
    if (wasActive) carObject = car;
    system.SetOnlineTime();
    system.CarHealthFixSystem.ShowLoading(false);
    if (carObject.get() != car) car->SetActive(false);
}

void OnlineManager::ShowOfflineNotes(bool shown) {
    for (const Ref<GameObject>& note : OfflineNotes)
        if (note) note->SetActive(shown);
}

bool OnlineManager::AnyJobWaiting() const {
    for (const Ref<CarUpgradeSystem>& system : carUpgradeSystems)
        if (system && system->AnyJobRunning()) return true;
    return false;
}
