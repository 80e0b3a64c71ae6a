#pragma once
// A drivable car built in code under the car front: body, four wheels (the front two on
// steering pivots), suspension ray points, throttle point, smoke, skid marks, speed streaks,
// engine, squeal, hit and pickup sounds, with its tuning applied.
#include "content/tuning/CarsTuning.h"

class CarSystem;
class Scene;
class Transform;

CarSystem& BuildCar(Scene& scene, Transform& front, const CarTuning& tuning);
