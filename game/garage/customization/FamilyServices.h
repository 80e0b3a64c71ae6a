#pragma once
// What the item families take from their coordinator: scene role, wallets, sounds, the play
// button and the price labels. Kept apart so the family template needs no full coordinator.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

class CustomizationSystem;

namespace FamilyServices {
bool InGarage(const CustomizationSystem& owner);
const std::string& CarKey(const CustomizationSystem& owner);
void ClickSound(const CustomizationSystem& owner);
void CashSound(const CustomizationSystem& owner);
void ShowPlayButton(const CustomizationSystem& owner, bool shown);
bool CanAfford(const CustomizationSystem& owner, int cost, int diamonCost);
/// Debits the money price (also 0) and the diamond price when there is one.
void Pay(const CustomizationSystem& owner, int cost, int diamonCost);
/// Fills and shows a price layout: labels white when the balance covers the price, else red.
void ShowPrices(const CustomizationSystem& owner, GameObject& layout, int cost, int diamonCost);
/// A listener that runs only while the coordinator still exists.
std::function<void()> WhileAlive(CustomizationSystem& owner, std::function<void()> fn);
void SetActive(const Ref<GameObject>& object, bool active);
}  // namespace FamilyServices
