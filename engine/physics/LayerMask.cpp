/*
 * Holds one table of 32 layer names for the whole program and turns names into indices and mask
 * bits. Lookups scan it from index 0. SetLayerName keeps the non-empty names unique, so a name has
 * one answer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace {
constexpr std::array<std::string_view, 6> kBuiltIn{"Default", "TransparentFX", "Ignore Raycast",
                                                   "",        "Water",         "UI"};

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        for (size_t i = 0; i < kBuiltIn.size(); ++i) n[i] = kBuiltIn[i];
        return n;
    }();
    return names;
}

bool IsBuiltIn(int layer) {
    return layer >= 0 && layer < static_cast<int>(kBuiltIn.size()) && !kBuiltIn[layer].empty();
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

int LayerMask::MaskOf(std::string_view name) {
    int layer = NameToLayer(name);
    // Shifted as unsigned so that layer 31 can use the top bit. "Water" is layer 4 and gives 16.
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32 || IsBuiltIn(layer)) {
        Debug::LogError("Layer " + std::to_string(layer) + " cannot be named \"" + name + "\"");
        return false;
    }
    // An empty name finds -1 here and so clears the layer's name.
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Debug::LogError("Layer name \"" + name + "\" is already used by layer " + std::to_string(existing));
        return false;
    }
    Names()[layer] = std::move(name);
    return true;
}
