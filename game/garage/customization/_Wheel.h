#pragma once
// A wheel item: the meshes for the right-hand and the left-hand wheels.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "game/garage/customization/CustomizationItem.h"

struct _Wheel : CustomizationItem {
    std::string wheelName = "N/A";
    std::shared_ptr<Mesh> rwheelMesh;
    std::shared_ptr<Mesh> lwheelMesh;
};

inline const std::string& ItemName(const _Wheel& item) {
    return item.wheelName;
}
