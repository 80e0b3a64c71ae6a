#pragma once
// The shared design of the item families: stored selection and owned flags under keys that begin
// with the car key, item buttons and buy panels in the garage, previews that are never stored.
// A family says how an item goes on the car (`PutOn`) and how its parts come off (`HideAll`).
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/garage/customization/FamilyServices.h"

template <class Item>
class ItemFamily {
public:
    /// Replaced at initialization by the coordinator's car key.
    std::string carNo = "car #1";
    /// The bought suffix of the family's owned-flag keys.
    std::string _bought = "_is_bought";
    /// The owning coordinator, which outlives its families.
    CustomizationSystem* customizationSystem = nullptr;

    virtual ~ItemFamily() = default;

protected:
    virtual std::vector<Item>& Items() = 0;
    virtual int& Index() = 0;
    /// The stored-integer key of the selection index.
    virtual std::string IndexKey() const = 0;
    virtual void PutOn(int index) = 0;
    virtual void HideAll() {}

    void InitializeFamily(CustomizationSystem& owner) {
        customizationSystem = &owner;
        carNo = FamilyServices::CarKey(owner);
        if (!FamilyServices::InGarage(owner)) return;
        InitializeButtons();
        InitializeDisplayUI();
    }

    void FullLoad() {
        if (!ShowStored()) return;
        Save();
        OffOtherObject();
        SetOwned(Index());
        MarkChosen(Items()[Index()]);
        LoadBoughtItems();
    }

    void QuickLoad() { ShowStored(); }

    void Save() { Prefs::SetInt(IndexKey(), Index()); }

    void Select(const std::string& name) {
        OffOtherObject();
        FamilyServices::ClickSound(*customizationSystem);
        const int i = Find(name);
        if (i < 0) return;
        const bool owned = CheckForBought(i);
        Show(i);
        Item& item = Items()[i];
        if (owned) {
            Save();
            MarkChosen(item);
            FamilyServices::ShowPlayButton(*customizationSystem, true);
            return;
        }
        if (GameObject* layout = BuyLayout(item))
            FamilyServices::ShowPrices(*customizationSystem, *layout, item.cost, item.diamonCost);
        FamilyServices::SetActive(item.BuyPanel, true);
        FamilyServices::SetActive(item.BoughtColor, false);
        FamilyServices::SetActive(item.UnBoughtColor, true);
        FamilyServices::SetActive(item.TicMark, false);
        FamilyServices::ShowPlayButton(*customizationSystem, false);
    }

    // An item already owned is only selected: a stray second click on a buy button must not
    // charge twice.
    void Buy(const std::string& name) {
        const int named = Find(name);
        if (named >= 0 && CheckForBought(named)) {
            Select(name);
            return;
        }
        const std::vector<Item>& items = Items();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (ItemName(items[i]) != name ||
                !FamilyServices::CanAfford(*customizationSystem, items[i].cost, items[i].diamonCost))
                continue;
            Purchase(i);
            return;
        }
        FamilyServices::ClickSound(*customizationSystem);
    }

    /// Whether the item's owned flag reads 1.
    bool CheckForBought(int index) {
        const std::vector<Item>& items = Items();
        if (index < 0 || index >= static_cast<int>(items.size())) return false;
        return Prefs::GetInt(OwnedKey(items[index]), 0) == 1;
    }

    void OffOtherObject() {
        for (Item& item : Items()) {
            FamilyServices::SetActive(item.BuyPanel, false);
            FamilyServices::SetActive(item.BoughtColor, false);
            FamilyServices::SetActive(item.UnBoughtColor, false);
        }
    }

private:
    void InitializeButtons() {
        for (Item& item : Items()) {
            const std::string name = ItemName(item);
            if (item.SelectionBtn)
                item.SelectionBtn->onClick.AddListener(
                    FamilyServices::WhileAlive(*customizationSystem, [this, name] { Select(name); }));
            GameObject* layout = BuyLayout(item);
            Button* buy = layout ? layout->GetComponent<Button>() : nullptr;
            if (buy)
                buy->onClick.AddListener(
                    FamilyServices::WhileAlive(*customizationSystem, [this, name] { Buy(name); }));
        }
    }

    void InitializeDisplayUI() {
        for (Item& item : Items()) {
            if (!item.SelectionBtn) continue;
            GameObject& button = item.SelectionBtn->gameObject();
            item.BoughtColor = button.GetChild(0);
            item.UnBoughtColor = button.GetChild(1);
            item.TicMark = button.GetChild(2);
        }
    }

    void LoadBoughtItems() {
        std::vector<Item>& items = Items();
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (CheckForBought(i)) FamilyServices::SetActive(items[i].TicMark, true);
    }

    void Purchase(int index) {
        // The item and its price go to the file together.
        Prefs::Batch purchase;
        Show(index);
        Save();
        SetOwned(index);
        Item& item = Items()[index];
        MarkChosen(item);
        FamilyServices::SetActive(item.TicMark, true);
        FamilyServices::Pay(*customizationSystem, item.cost, item.diamonCost);
        FamilyServices::ShowPlayButton(*customizationSystem, true);
        FamilyServices::CashSound(*customizationSystem);
    }

    // Shows the stored selection. An index that is out of range, or names an item that was never
    // owned, falls back to item 0 so a damaged store can neither break the car nor give parts away.
    bool ShowStored() {
        HideAll();
        if (Items().empty()) return false;
        int stored = Prefs::GetInt(IndexKey(), 0);
        if (stored != 0 && !CheckForBought(stored)) {
            Debug::LogWarning("Stored customization index " + std::to_string(stored) + " under " +
                              IndexKey() + " is not an owned item; showing item 0");
            stored = 0;
        }
        Index() = stored;
        PutOn(stored);
        return true;
    }

    void Show(int index) {
        HideAll();
        Index() = index;
        PutOn(index);
    }

    void SetOwned(int index) { Prefs::SetInt(OwnedKey(Items()[index]), 1); }

    void MarkChosen(Item& item) {
        FamilyServices::SetActive(item.BuyPanel, false);
        FamilyServices::SetActive(item.BoughtColor, true);
        FamilyServices::SetActive(item.UnBoughtColor, false);
    }

    int Find(const std::string& name) {
        const std::vector<Item>& items = Items();
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (ItemName(items[i]) == name) return i;
        return -1;
    }

    std::string OwnedKey(const Item& item) const { return carNo + ItemName(item) + _bought; }

    static GameObject* BuyLayout(const Item& item) {
        if (!item.BuyPanel) return nullptr;
        return item.BuyPanel->GetChild(item.diamonCost != 0 ? 1 : 0);
    }
};
