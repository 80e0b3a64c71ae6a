#pragma once
/// The 32 object layers by name, and masks of them. A layer is a `GameObject::layer` index in
/// 0..31; a mask has bit i set for layer i. The names are shared by the whole program.
#include <string>
#include <string_view>

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((value >> layer) & 1) != 0;
    }

    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; names that are not layers add nothing.
    template <class... Names>
    static int GetMask(const Names&... names) {
        return (0 | ... | MaskOf(std::string_view(names)));
    }
    /// Names a user layer (3 and 6..31) for the game's content. Built-in layers ("Default",
    /// "TransparentFX", "Ignore Raycast", "Water", "UI") keep their names; a name may be used once.
    static bool SetLayerName(int layer, std::string name);

private:
    static int MaskOf(std::string_view name);
};
