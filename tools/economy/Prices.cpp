/*
 * Collects the shop's prices into one JSON object. Upgrade costs are read back from a
 * CarUpgradeSystem after the tuning has been applied to it, while the second car and repair prices
 * come straight from tuning constants.
 */
#include "Prices.h"

#include "content/tuning/CarsTuning.h"
#include "content/tuning/PlayPanelTuning.h"
#include "content/tuning/UpgradesTuning.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"

namespace {
// A template so that one function serves every track's level type; all it needs is a `cost`
// member. List order is kept, and an empty track gives [] rather than null.
template <class Level>
nlohmann::json Costs(const std::vector<Level>& levels) {
    nlohmann::json costs = nlohmann::json::array();
    for (const Level& level : levels) costs.push_back(level.cost);
    return costs;
}
}  // namespace

namespace Prices {
nlohmann::json Json() {
    nlohmann::json cars = nlohmann::json::array();
    const auto& tunings = CarsTuning::Cars();
    for (size_t i = 0; i < tunings.size(); ++i) {
        // A new system for each car, so no levels carry over from the previous one.
        CarUpgradeSystem system;
        UpgradesTuning::Apply(system, tunings[i], static_cast<int>(i));
        cars.push_back({{"name", tunings[i].name},
                        {"health_key", tunings[i].healthKey},
                        {"tracks",
                         {{"engine", Costs(system.EngineLevel.engineLevels)},
                          {"transmission", Costs(system.TransmissionLevel.transmissionLevels)},
                          {"booster", Costs(system.BoosterLevel.boosterLevels)},
                          {"earning", Costs(system.EarningLevel.earningLevels)}}}});
    }
    return {
        {"cars", cars},
        {"second_car",
         {{"money", PlayPanelTuning::kSecondCarMoney}, {"diamonds", PlayPanelTuning::kSecondCarDiamonds}}},
        {"repair_per_percent", UpgradesTuning::kRepairPerPercentCost}};
}
}  // namespace Prices
