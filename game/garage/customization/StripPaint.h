#pragma once
// The strip paint family: the item's material on the stripe renderer, or on the roof-top
// renderers instead when `roofTop` is set. Its owned flags end in "_is_strip_bought", apart from
// the body paint's.
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/garage/customization/ItemFamily.h"
#include "game/garage/customization/Paints.h"

class StripPaint : public ItemFamily<Paints> {
public:
    /// When false the coordinator neither initializes nor loads this family.
    bool enabled = false;
    bool roofTop = false;
    std::vector<Ref<MeshRenderer>> Rooftops;
    Ref<MeshRenderer> car_strip_mesh;
    std::vector<::Paints> Paints;
    int colorIndex = 0;
    /// Hidden in the garage once the car owns any spoiler.
    Ref<GameObject> RooftopWarning;

    StripPaint() { _bought = "_is_strip_bought"; }

    void Initialize(CustomizationSystem& owner);
    void ChnageColor(const std::string& name);
    void BuyColor(const std::string& name);
    void SaveColor();
    void LoadColor();
    void QuickLoadColor();

protected:
    std::vector<::Paints>& Items() override { return Paints; }
    int& Index() override { return colorIndex; }
    std::string IndexKey() const override;
    void PutOn(int index) override;
};
