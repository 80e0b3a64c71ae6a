#pragma once
// The first level's tutorial: the welcome panel (the new player's part with a 500 money gift,
// the returning player's part), the stunt panel, and the stunt trigger across the track's first
// piece, all owned by a tutorial manager inside the first level's object. The panels' buttons
// go to the flow pilot, which closes them when the autopilot plays.
#include "engine/math/Math.h"

class ActiveCar;
class FlowPilot;
class GameManager;
class GameObject;
class Money;
class Scene;
class TutorialManager;

/// `trackStart` and `heading`: where the first piece begins and which way it runs.
TutorialManager& AddLevelTutorial(Scene& scene, FlowPilot& pilot, GameObject& firstLevel, ActiveCar& car,
                                  Money& money, GameManager& run, const Vector3& trackStart,
                                  const Quaternion& heading);
