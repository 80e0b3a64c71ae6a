#pragma once
// The garage, the game's main menu and first scene: a car on display, the wallets, the level
// select, the play modes, the menu's tutorial and the loading panel.
inline constexpr const char* kGarageScene = "Garage";
inline constexpr int kGarageBuildIndex = 0;

void RegisterGarageScene();
