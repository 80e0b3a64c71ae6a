#pragma once
// A family whose items each show one object under the car (sides, bumpers, spoilers, plates).
#include <vector>

#include "game/garage/customization/ItemFamily.h"

template <class Item>
class PartFamily : public ItemFamily<Item> {
protected:
    void PutOn(int index) override { FamilyServices::SetActive(PartOf(this->Items()[index]), true); }
    void HideAll() override {
        for (const Item& item : this->Items()) FamilyServices::SetActive(PartOf(item), false);
    }
};
