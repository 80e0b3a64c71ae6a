/*
 * Lends the inherited family logic its side list and index, so that selecting, buying and loading
 * all work on these two fields.
 */
#pragma once
// The side part family: one of several side-skirt objects under the car.
#include <string>
#include <vector>

#include "game/garage/customization/PartFamily.h"
#include "game/garage/customization/Side.h"

class CarSide : public PartFamily<Side> {
public:
    // An owned flag's key holds the car key and item name but no family, so equal names share one
    // flag.
    std::vector<Side> Sides;
    int sideIndex = 0;

    void Initialize(CustomizationSystem& owner);
    void ChnageSide(const std::string& name);
    void BuySide(const std::string& name);
    void SaveSide();
    void LoadSide();
    void QuickLoadSides();
    void OffSides();

protected:
    std::vector<Side>& Items() override { return Sides; }
    int& Index() override { return sideIndex; }
    std::string IndexKey() const override;
};
