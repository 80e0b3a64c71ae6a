#pragma once
// A car part item: one object under the car, shown while the item is on the car.
#include <string>

#include "game/garage/customization/CustomizationItem.h"

struct LicencePlate : CustomizationItem {
    std::string licenceName = "N/A";
    /// May be empty: an item that shows no part.
    Ref<GameObject> licenceObject;
};

inline const std::string& ItemName(const LicencePlate& item) {
    return item.licenceName;
}
inline const Ref<GameObject>& PartOf(const LicencePlate& item) {
    return item.licenceObject;
}
