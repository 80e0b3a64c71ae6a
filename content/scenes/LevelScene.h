#pragma once
// The level scenes, one per block of levels (and one for the infinite mode): the scene manager
// in its level role, the car front with both cars, one object per level (its track generator
// and the finish gate, which carries the level's run supervisor), the HUD, the result panels,
// the retry window, the settings and the adverts.
inline constexpr const char* kLevels1Scene = "Levels 1";

void RegisterLevelScenes();
