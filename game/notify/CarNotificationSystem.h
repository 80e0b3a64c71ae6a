#pragma once
// The notification controller's list of cars, one record per car in the car front's order; a
// car's index here sets the ids of its upgrade notifications.
#include <vector>

#include "game/notify/CarNotifications.h"

struct CarNotificationSystem {
    std::vector<::CarNotifications> CarNotifications;
};
