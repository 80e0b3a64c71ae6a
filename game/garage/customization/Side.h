#pragma once
// A car part item: one object under the car, shown while the item is on the car.
#include <string>

#include "game/garage/customization/CustomizationItem.h"

struct Side : CustomizationItem {
    std::string sideName = "N/A";
    /// May be empty: an item that shows no part.
    Ref<GameObject> sideObject;
};

inline const std::string& ItemName(const Side& item) {
    return item.sideName;
}
inline const Ref<GameObject>& PartOf(const Side& item) {
    return item.sideObject;
}
