/*
 * With factor 0.5, 5 minutes give 2.5 and cost 2, while 1 minute gives 0.5 and is raised to 1.
 */
#include "game/garage/upgrades/GemUsageSystem.h"

#include <algorithm>

int GemUsageSystem::ConvertTimeToAmount(int time) {
    return std::max(static_cast<int>(factor * static_cast<float>(time)), 1);
}
