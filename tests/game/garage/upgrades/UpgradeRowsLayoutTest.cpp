// The upgrade rows once the time service has answered (until then a cover hides them), with an
// upgrade started: every caption clear of the row's buttons and every
// button's label clear of its edges, at the window sizes a player uses.
#include <array>

#include "GarageFixture.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "support/LayoutCheck.h"
#include "support/Pointer.h"

namespace {
struct WindowSize {
    int width, height;
};
constexpr std::array<WindowSize, 3> kSizes{{{1280, 720}, {1920, 1080}, {1024, 768}}};
const std::string kPage = "Garage UI/Car 1 Upgrades";

void UseWindow(WindowSize size) {
    Screen::width = size.width;
    Screen::height = size.height;
    Canvas::screenSize = Canvas::SizeFor(size.width, size.height);
}

class UpgradeRowsLayoutTest : public GarageFixture {
protected:
    ~UpgradeRowsLayoutTest() override { UseWindow(kSizes[0]); }

    void ExpectClean(const std::string& state) {
        for (WindowSize size : kSizes) {
            UseWindow(size);
            for (const std::string& problem : LayoutCheck(scene()).Problems())
                ADD_FAILURE() << state << " at " << size.width << "x" << size.height << ": " << problem;
        }
        UseWindow(kSizes[0]);
    }
};

TEST_F(UpgradeRowsLayoutTest, CaptionsAndLabelsStayClearWhileJobsRun) {
    Prefs::SetInt("_money_amount_t1", 100000);
    OpenAnsweredGarage();
    Step();
    ExpectClean("upgrades");

    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press(kPage + "/ENGINE/Upgrade"));
    Step();
    ExpectClean("engine upgrading");
}
}  // namespace
