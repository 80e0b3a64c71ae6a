/*
 * Gives the inherited family logic its plate list and selected index through two overrides; that
 * logic hides all plate objects before it shows the chosen one.
 */
#pragma once
// The licence plate family: one of several plate objects under the car.
#include <string>
#include <vector>

#include "game/garage/customization/LicencePlate.h"
#include "game/garage/customization/PartFamily.h"

class CarLicence : public PartFamily<LicencePlate> {
public:
    std::vector<LicencePlate> LicencePlates;
    // A position in LicencePlates, and stored as such, so reordering the list changes which plate
    // a saved index means.
    int licenceIndex = 0;

    void Initialize(CustomizationSystem& owner);
    void ChangeLicence(const std::string& name);
    void BuyLicence(const std::string& name);
    void SaveLicence();
    void LoadLicence();
    void QuickLoadLicence();
    void OffLicence();

protected:
    std::vector<LicencePlate>& Items() override { return LicencePlates; }
    int& Index() override { return licenceIndex; }
    std::string IndexKey() const override;
};
