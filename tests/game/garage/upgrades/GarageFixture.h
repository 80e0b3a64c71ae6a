#pragma once
// The real garage scene with a web-request system, a local time service and a frozen device
// clock; the stored settings hold only that the player has been here before.
#include <cstdint>
#include <functional>
#include <string>

#include "TimeServer.h"
#include "support/WorldFixture.h"

class AudioSource;
class CarUpgradeSystem;
class Money;
class OnlineManager;

inline constexpr const char* kTimeAnswer =
    R"({"year":2030,"month":3,"day":17,"dateTime":"2030-03-17T10:00:00.1234567","timeZone":"UTC"})";

class GarageFixture : public WorldFixture {
protected:
    static constexpr std::int64_t kNow = 1'900'000'000;

    GarageFixture();

    /// Loads the garage (a new visit), runs its first frame and opens the shown car's upgrades.
    void OpenGarage();
    /// A visit in which the service answers the first request.
    void OpenAnsweredGarage();
    /// Frames with short real pauses until `done` holds; false after 10 s.
    bool StepUntil(const std::function<bool()>& done);
    /// Lets the service answer and steps until every coordinator was served.
    void AnswerClock(const std::string& body = kTimeAnswer);
    /// The shown car's coordinator and the garage's online clock.
    CarUpgradeSystem& coordinator();
    OnlineManager& clock();
    /// The garage's money wallet (credit through it: it keeps its own copy of the balance).
    Money& wallet();
    int money() const;
    int diamonds() const;
    static std::string PlayLabel(const CarUpgradeSystem& system);
    /// Times the sound was started since the garage opened.
    static bool Played(const Ref<AudioSource>& sound);

    TimeServer server;
};
