// The online gate: nothing starts, completes or counts down in the garage before the time
// service has answered once; any answer opens it.
#include <gmock/gmock.h>

#include "GarageFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/util/DeviceClock.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/OnlineManager.h"
#include "game/garage/upgrades/TimeData.h"
#include "support/Pointer.h"

namespace {
// The car key "car #1 t" appears twice in an end-time key: once inside the running flag's name and
// once more at the end. A key with only one of them would leave the stored job without an end
// time.
const std::string kEngineEndKey = "UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t";

class OnlineClockTest : public GarageFixture {};

// The server starts out refusing, so the first request fails and the garage stays gated. The test
// then checks both sides of the gate: clicks and the stored, long-ended engine job do nothing
// before the answer, and the same job completes one frame after it.
TEST_F(OnlineClockTest, NothingStartsOrCompletesUntilALateAnswerOpensTheGate) {
    Prefs::SetInt("_money_amount_t1", 50000);
    // An engine upgrade that ended while the game was closed.
    Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
    Prefs::SetString(kEngineEndKey, std::to_string(kNow - 3600));
    OpenGarage();
    CarUpgradeSystem& car = coordinator();
    ASSERT_TRUE(
        StepUntil([&] { return log.Contains("Failed to get online time. Retrying in 6 seconds..."); }));
    EXPECT_TRUE(log.Contains("Waiting For Web time Response"));

    car.TransmissionLevel.UpgradeBtn->Click();
    car.CarHealthFixSystem.FixBtn->Click();
    // Other tests allow 1.1 s for a countdown step, so three seconds would be enough to complete
    // the ended engine job if the gate let it through.
    StepSeconds(3.0f);
    // One line for the transmission click and one for the repair click; neither spends money or
    // stores an end time.
    EXPECT_EQ(log.Count("Online time not available yet!"), 2);
    EXPECT_EQ(money(), 50000);
    EXPECT_FALSE(Prefs::HasKey("UpgradeEndTime_is_upgrading_transmission_car #1 t_car #1 t"));
    EXPECT_EQ(car.EngineLevel.maxAvalableLv, 1) << "nothing completes before the answer";
    EXPECT_TRUE(car.EngineLevel.LoadingPanelUI->activeSelf());
    EXPECT_TRUE(car.CarHealthFixSystem.LoadingUI->activeSelf());
    EXPECT_EQ(PlayLabel(car), "Upgrading...");

    AnswerClock();
    // At least the refused request and the answered one; slow polling may add more refused ones.
    EXPECT_GE(server.requests(), 2);
    EXPECT_TRUE(log.Contains("GOT Web time Response"));
    EXPECT_TRUE(log.Contains("Ok"));
    EXPECT_NE(clock().onlineStartTime, 0);
    EXPECT_FALSE(car.EngineLevel.LoadingPanelUI->activeSelf());
    EXPECT_FALSE(car.CarHealthFixSystem.LoadingUI->activeSelf());
    Step();
    EXPECT_EQ(car.EngineLevel.maxAvalableLv, 2) << "the countdown runs on the shown car at once";
    EXPECT_EQ(Prefs::GetInt("_engine_max_lv_car #1 t", 1), 2);
    // The default of 1 makes a missing key fail the check: the flag has to be stored as 0.
    EXPECT_EQ(Prefs::GetInt("_was_upgrading_engine_car #1 t", 1), 0);
    EXPECT_EQ(PlayLabel(car), "Play");
    EXPECT_TRUE(car.PlayButton->interactable);
}

// Car 2 is inactive in the hierarchy, yet the clock's list holds it and its stored booster job is
// restored. The end lies 600 s ahead, so the job must still be running with its end instant
// unchanged.
TEST_F(OnlineClockTest, TheHiddenCarIsServedToo) {
    Prefs::SetInt("_was_upgrading_booster_car #2 t", 1);
    Prefs::SetString("UpgradeEndTime_is_upgrading_booster_car #2 t_car #2 t", std::to_string(kNow + 600));
    OpenAnsweredGarage();
    auto systems = clock().carUpgradeSystems;
    ASSERT_EQ(systems.size(), 2u);
    CarUpgradeSystem& second = *systems[1];
    EXPECT_FALSE(second.gameObject().activeInHierarchy());
    EXPECT_TRUE(second.haveCalled);
    EXPECT_TRUE(second.BoosterLevel.upgrading);
    EXPECT_EQ(second.upgradeEndTimeBooster, kNow + 600);
    EXPECT_EQ(clock().carObject->name, "Car 1");
}

// The body is valid JSON without a dateTime, so the start time falls back to the frozen device
// clock, which reads kNow. Two cars are waiting, but the error is logged once.
TEST_F(OnlineClockTest, AnAnswerWithoutUsableTimeStillOpensTheGate) {
    OpenGarage();
    AnswerClock(R"({"timeZone":"UTC"})");
    EXPECT_EQ(log.Count("ParseTime Error: 'dateTime' field is empty!"), 1) << "read once for every car";
    EXPECT_EQ(clock().onlineStartTime, kNow);
}

// A time answer is small: a huge one is cut off as a failure, and the clock asks again.
TEST_F(OnlineClockTest, AHugeAnswerIsRefusedAndAskedForAgain) {
    // Leading spaces are legal in JSON, so the answer would parse if it were read whole; only its
    // size, far above 65536 bytes, can make it fail.
    server.Answer(std::string(1'000'000, ' ') + kTimeAnswer);
    OpenGarage();
    ASSERT_TRUE(
        StepUntil([&] { return log.Contains("Failed to get online time. Retrying in 6 seconds..."); }));
    EXPECT_EQ(clock().onlineStartTime, 0);
    EXPECT_EQ(log.Count("larger than 65536 bytes"), 2)
        << "the engine's warning and the reason beside the retry";
    // The limit of 400 characters shows that no log line quotes the million-byte body.
    for (const LogLine& line : log.lines()) EXPECT_LT(line.text.size(), 400u);

    AnswerClock();
    EXPECT_NE(clock().onlineStartTime, 0);
}

// `name` becomes the suffix of the test's name; `jobWaits` decides whether an engine upgrade
// ending 600 s ahead is stored before the garage opens, and so whether the note is expected.
struct OfflineCase {
    const char* name;
    bool jobWaits;
};

class OfflineNoteTest : public OnlineClockTest, public ::testing::WithParamInterface<OfflineCase> {};

// The player sees why Play stays off: a line in the garage while the service fails and a job
// waits for it, gone once it answers. The log says why the request failed.
TEST_P(OfflineNoteTest, TheGarageSaysWhyJobsWaitWhileTheClockIsOffline) {
    if (GetParam().jobWaits) {
        Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
        Prefs::SetString(kEngineEndKey, std::to_string(kNow + 600));
    }
    OpenGarage();
    // A missing note counts as off, and so does a note on a closed screen, because the whole
    // hierarchy must be active. A check therefore means something only while the named screen is
    // open. The screen itself must exist, since its lookup is not tested for null.
    const auto noteOn = [](const char* screen) {
        Transform* note = GameObject::Find("Garage UI")->transform().Find(screen)->Find("Offline Note");
        return note && note->gameObject().activeInHierarchy();
    };
    ASSERT_TRUE(
        StepUntil([&] { return log.Contains("Failed to get online time. Retrying in 6 seconds..."); }));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Time service: HTTP/1.1 503"))
        << "the transfer's error beside it";
    EXPECT_EQ(noteOn("Car 1 Upgrades"), GetParam().jobWaits);
    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press("Garage UI/Car 1 Upgrades/Back"));
    EXPECT_EQ(noteOn("Main Screen"), GetParam().jobWaits);
    if (GetParam().jobWaits) {
        EXPECT_EQ(PlayLabel(coordinator()), "Upgrading...");
    }

    AnswerClock();
    EXPECT_FALSE(noteOn("Main Screen"));
    // The upgrades page is opened again first; on a closed page the note would read as off
    // whatever the clock did.
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Upgrades"));
    EXPECT_FALSE(noteOn("Car 1 Upgrades"));
}

INSTANTIATE_TEST_SUITE_P(Jobs, OfflineNoteTest,
                         ::testing::Values(OfflineCase{"AJobWaits", true}, OfflineCase{"NothingRuns", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both inputs carry 20,000 digits but fail at different stages. The first is well-formed JSON
// whose text is no date; the second never closes its string, so the JSON parser itself fails. Each
// must leave one line under 400 characters.
TEST(TimeAnswerLogTest, AFailureQuotingAHugeAnswerIsLoggedShort) {
    LogCapture log;
    const std::string dateTime(20'000, '9');
    TimeData::ParseTime(R"({"dateTime":")" + dateTime + R"("})");
    // An unclosed string, which the parser's message quotes as the last token it read.
    TimeData::ParseTime(R"({"dateTime":")" + dateTime);
    ASSERT_EQ(log.lines().size(), 2u);
    for (const LogLine& line : log.lines()) {
        EXPECT_THAT(line.text, ::testing::StartsWith("ParseTime Exception: "));
        EXPECT_LT(line.text.size(), 400u);
    }
}

// `seconds` is the expected Unix time, and an empty `logged` means that nothing at all may be
// logged. PrintTo makes a failing case show its JSON text.
struct ParseCase {
    const char* json;
    std::int64_t seconds;
    const char* logged;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.json; }
};

class ParseTimeTest : public ::testing::TestWithParam<ParseCase> {};

// The device clock is set to 1234, a value that none of the valid answers yields, so a result of
// 1234 can only be the fallback.
TEST_P(ParseTimeTest, ReadsTheAnswersTimeOrFallsBackToTheDeviceClock) {
    DeviceClock::Set(1234);
    LogCapture log;
    EXPECT_EQ(TimeData::ParseTime(GetParam().json), GetParam().seconds);
    if (*GetParam().logged) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().logged));
    } else {
        EXPECT_TRUE(log.lines().empty());
    }
    // The clock is static state and this test has no garage fixture to set it, so it is handed
    // back to the system time for the tests that follow.
    DeviceClock::UseSystem();
}

// The first answer is 10:00:00 UTC on the day kNow falls at 17:46:40, which is 28,000 s earlier:
// 1,900,000,000 - 28,000 = 1,899,972,000, with the fraction dropped. One minute and five seconds
// after the epoch gives 65. A number in place of the text is treated like an empty field, while 30
// February and a page of HTML are reported as exceptions.
INSTANTIATE_TEST_SUITE_P(
    Answers, ParseTimeTest,
    ::testing::Values(ParseCase{kTimeAnswer, 1899972000, ""},
                      ParseCase{R"({"dateTime":"1970-01-01T00:01:05"})", 65, ""},
                      ParseCase{R"({"dateTime":""})", 1234, "ParseTime Error: 'dateTime' field is empty!"},
                      ParseCase{R"({"dateTime":42})", 1234, "ParseTime Error: 'dateTime' field is empty!"},
                      ParseCase{R"({"dateTime":"yesterday"})", 1234, "ParseTime Exception: "},
                      ParseCase{R"({"dateTime":"2030-02-30T10:00:00"})", 1234, "ParseTime Exception: "},
                      ParseCase{"<html>busy</html>", 1234, "ParseTime Exception: "}));
}  // namespace
