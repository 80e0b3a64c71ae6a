#pragma once
// The garage's online clock: asks the time service once per garage visit, every 6 s until it
// answers, and then hands the answer to every car's upgrade coordinator. Until it has answered
// nothing can start or count down; the instants themselves come from the device's clock.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class CarUpgradeSystem;
class GameObject;

class OnlineManager : public Behaviour {
public:
    /// Served in list order.
    std::vector<Ref<CarUpgradeSystem>> carUpgradeSystems;
    /// The car object that was shown when the answer came.
    Ref<GameObject> carObject;
    /// Unix seconds of the answer; 0 until it came (the gate).
    std::int64_t onlineStartTime = 0;
    /// Every coordinator has had the answer.
    bool gotOnlineTime = false;
    /// Shown while the service fails and a job of any car waits for it, so the player knows why
    /// Play stays off.
    std::vector<Ref<GameObject>> OfflineNotes;

    static std::int64_t ParseTime(const std::string& json);
    /// The service's address: the "time_host" setting and the service's path.
    static std::string TimeServiceUrl();

protected:
    void Start() override;

private:
    Routine GetOnlineTime();
    void Serve(CarUpgradeSystem& system);
    void ShowOfflineNotes(bool shown);
    bool AnyJobWaiting() const;
};
