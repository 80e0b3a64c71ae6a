#pragma once
// A car part item: one object under the car, shown while the item is on the car.
#include <string>

#include "game/garage/customization/CustomizationItem.h"

struct Spoiler : CustomizationItem {
    std::string spoilerName = "N/A";
    /// May be empty: an item that shows no part.
    Ref<GameObject> spoilerObject;
};

inline const std::string& ItemName(const Spoiler& item) {
    return item.spoilerName;
}
inline const Ref<GameObject>& PartOf(const Spoiler& item) {
    return item.spoilerObject;
}
