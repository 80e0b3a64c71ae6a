// The upgrade rows once the time service has answered (until then a cover hides them), with an
// upgrade started: every caption clear of the row's buttons and every
// button's label clear of its edges, at the window sizes a player uses.
#include <string>

#include "GarageFixture.h"
#include "engine/prefs/Prefs.h"
#include "support/Pointer.h"
#include "support/WindowSizes.h"

namespace {
const std::string kPage = "Garage UI/Car 1 Upgrades";

class UpgradeRowsLayoutTest : public GarageFixture {};

TEST_F(UpgradeRowsLayoutTest, CaptionsAndLabelsStayClearWhileJobsRun) {
    Prefs::SetInt("_money_amount_t1", 100000);
    OpenAnsweredGarage();
    Step();
    ExpectCleanAtEverySize(scene(), "upgrades");

    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press(kPage + "/ENGINE/Upgrade"));
    Step();
    ExpectCleanAtEverySize(scene(), "engine upgrading");
}
}  // namespace
