/*
 * Lends the inherited family logic its spoiler list and index. It also makes the ownership check
 * public, which lets StripPaint look through the spoilers without knowing how their keys are
 * built.
 */
#pragma once
// The spoiler family; the strip paint reads its owned flags.
#include <string>
#include <vector>

#include "game/garage/customization/PartFamily.h"
#include "game/garage/customization/Spoiler.h"

class CarSpoiler : public PartFamily<Spoiler> {
public:
    std::vector<Spoiler> Spoilers;
    // May point at an item that is only previewed; the stored index changes once the item is
    // owned.
    int spoilerIndex = 0;

    void Initialize(CustomizationSystem& owner);
    void ChangeSpoiler(const std::string& name);
    void BuySpoiler(const std::string& name);
    void SaveSpoiler();
    void LoadSpoiler();
    void QuickLoadSpoiler();
    void OffSpoiler();
    using PartFamily<Spoiler>::CheckForBought;

protected:
    std::vector<Spoiler>& Items() override { return Spoilers; }
    int& Index() override { return spoilerIndex; }
    std::string IndexKey() const override;
};
