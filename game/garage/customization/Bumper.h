#pragma once
// A car part item: one object under the car, shown while the item is on the car.
#include <string>

#include "game/garage/customization/CustomizationItem.h"

struct Bumper : CustomizationItem {
    std::string bumperName = "N/A";
    /// May be empty: an item that shows no part.
    Ref<GameObject> bumperObject;
};

inline const std::string& ItemName(const Bumper& item) {
    return item.bumperName;
}
inline const Ref<GameObject>& PartOf(const Bumper& item) {
    return item.bumperObject;
}
