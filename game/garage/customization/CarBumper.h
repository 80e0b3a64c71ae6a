#pragma once
// A bumper family, front ("_f") or rear ("_r"); both ends of a car share the owned flags.
#include <string>
#include <vector>

#include "game/garage/customization/Bumper.h"
#include "game/garage/customization/PartFamily.h"

class CarBumper : public PartFamily<Bumper> {
public:
    std::vector<Bumper> Bumpers;
    int bumperIndex = 0;
    std::string spacialKey = "_f";

    void Initialize(CustomizationSystem& owner, const std::string& key);
    void ChnageBumper(const std::string& name);
    void BuyBumper(const std::string& name);
    void SaveBumper();
    void LoadBumper();
    void QuickLoadBumper();
    void OffBumper();

protected:
    std::vector<Bumper>& Items() override { return Bumpers; }
    int& Index() override { return bumperIndex; }
    std::string IndexKey() const override;
};
