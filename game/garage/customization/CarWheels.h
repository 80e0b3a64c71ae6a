#pragma once
// The wheel family: every right-hand wheel takes the item's right mesh, every left-hand one its
// left mesh.
#include <string>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "game/garage/customization/ItemFamily.h"
#include "game/garage/customization/_Wheel.h"

class CarWheels : public ItemFamily<_Wheel> {
public:
    std::vector<Ref<MeshFilter>> RWheels;
    std::vector<Ref<MeshFilter>> LWheels;
    std::vector<_Wheel> Wheels;
    int wheelIndex = 0;

    void Initialize(CustomizationSystem& owner);
    void ChangeWheel(const std::string& name);
    void BuyWheel(const std::string& name);
    void SaveWheel();
    void LoadWheel();
    void QuickLoadWheels();

protected:
    std::vector<_Wheel>& Items() override { return Wheels; }
    int& Index() override { return wheelIndex; }
    std::string IndexKey() const override;
    void PutOn(int index) override { SetWheel(index); }

private:
    void SetWheel(int index);
};
