#pragma once
// The garage's 3D room: floor, turntable, lights, camera and the display cars ("Car 1",
// "Car 2"), of which the one last taken into a level shows.
#include <vector>

class GameObject;
class Scene;

/// The display cars in the car front's order.
std::vector<GameObject*> BuildShowroom(Scene& scene);
