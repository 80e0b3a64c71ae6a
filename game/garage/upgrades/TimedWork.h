#pragma once
// What the coordinator's clock needs of an upgrade track or the repair: the stored keys of a
// running job, its running mark, its panel parts and its completion.
#include <string>

class TimedWork {
public:
    virtual ~TimedWork() = default;
    /// "UpgradeEndTime" + the upgrading key (which already ends with the car key) + the car key.
    virtual std::string EndTimeKey() const = 0;
    /// Holds 1 while the job runs, 0 once it completed.
    virtual const std::string& RunningFlagKey() const = 0;
    virtual bool IsRunning() const = 0;
    virtual void SetRunning(bool running) = 0;
    virtual void ShowLoading(bool shown) = 0;
    virtual void ShowGemButton(bool shown) = 0;
    /// The skip price from the coordinator's remaining minutes of this job.
    virtual void SetUpGemGloble() = 0;
    virtual void ShowTimeLeft(const std::string& text) = 0;
    /// The time is up: the track's or repair's completion handler.
    virtual void FinishWork() = 0;
};
