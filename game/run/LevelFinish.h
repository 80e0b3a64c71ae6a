#pragma once
// What the run supervisor tells the level progress when the run is won; the scene manager
// implements it, so run/ never names a class of menus/.
class LevelFinish {
public:
    /// Unlocks the next level and keeps the level's result.
    virtual void FinishLevel() = 0;

protected:
    ~LevelFinish() = default;
};
