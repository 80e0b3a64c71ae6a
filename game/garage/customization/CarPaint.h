/*
 * Connects a list of paints to the shared family logic, which calls back into PutOn whenever a
 * selection is shown, bought or loaded.
 */
#pragma once
// The body paint family: the item's material goes on the body renderer.
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/garage/customization/ItemFamily.h"
#include "game/garage/customization/Paints.h"

class CarPaint : public ItemFamily<Paints> {
public:
    Ref<MeshRenderer> car_c_mesh;
    // Inside the class this member hides the type of the same name, hence the leading :: on the
    // element type.
    std::vector<::Paints> Paints;
    int colorIndex = 0;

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
