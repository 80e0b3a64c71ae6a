#pragma once
// The finish gate of a level: an arch across the road over a trigger, on the object that the
// track generator moves onto the last piece and the run supervisor sits on.
class GameObject;
class Scene;
GameObject& BuildFinishGate(Scene& scene);
