#pragma once
// A car's customization coordinator, its item families filled from the customization tuning and
// pointed at the parts that CarParts::Dress put under the car. It sits on an object of its own
// ("<car> Look"), so it starts even while the car's object is inactive.
class CustomizationSystem;
class GameObject;
class Scene;
struct CarTuning;

CustomizationSystem& AddCarLook(Scene& scene, GameObject& car, const CarTuning& tuning);
