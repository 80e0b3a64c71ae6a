#pragma once
// A paint item, for the body paint and the strip paint alike.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "game/garage/customization/CustomizationItem.h"

struct Paints : CustomizationItem {
    std::string colorName = "N/A";
    std::shared_ptr<Material> material;
};

inline const std::string& ItemName(const Paints& item) {
    return item.colorName;
}
