#pragma once
// The garage's two menu screens: the level select (one button per level of every block, each
// with its lock overlay and star bar) and the play modes (cards with their diamond prices).
class Button;
class ScenceManager;
class Text;
class UiNode;

/// Fills the manager's level displays; each button loads its level through the manager.
void BuildLevelSelect(UiNode& screen, ScenceManager& manager);

struct PlayModeCards {
    /// The open "Levels" mode's play button (the scene opens the level select with it).
    Button* levelsPlay = nullptr;
    /// The infinite mode's play button (it loads the infinite track).
    Button* infinitePlay = nullptr;
    /// The infinite mode's star total, shown by the garage's inert run supervisor.
    Text* infiniteStars = nullptr;
};
/// Fills the manager's play modes; buying and playing go through the manager.
PlayModeCards BuildPlayModes(UiNode& screen, ScenceManager& manager);
