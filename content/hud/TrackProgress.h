#pragma once
// The HUD's level name ("Level 3") and a bar of how far along the track the car is, from the
// start to the finish gate.
#include <string>

#include "content/autopilot/DrivingLine.h"
#include "engine/core/Behaviour.h"

class ActiveCar;
class Image;
class Text;
class Transform;
struct RunHud;

class TrackProgress : public Behaviour {
public:
    Ref<ActiveCar> activeCar;
    Ref<Transform> finish;
    Ref<Text> levelText;
    /// Horizontal fill, 0 at the start and 1 at the finish gate.
    Ref<Image> fill;
    std::string levelName;

    /// Puts one on the HUD, for the level of that name.
    static void AddTo(const RunHud& hud, ActiveCar& front, Transform& finish, const std::string& levelName);

protected:
    void Start() override;
    void Update() override;

private:
    // The generator lays the track when the level starts; the line is read once it is there.
    DrivingLine line_;
    float along_ = 0.0f;
    float finishAlong_ = 0.0f;
};
