#pragma once
// The test drive's HUD: the car's status, speed, drift earnings, the stunt label, pause, the
// retry window, the game-over and revive panels, and the on-screen controls.
class ActiveCar;
class GameManager;
class Scene;
class SettingsManager;

void BuildTestDriveHud(Scene& scene, ActiveCar& front, GameManager& supervisor, SettingsManager& settings,
                       bool pcMode);
