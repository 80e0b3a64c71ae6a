#pragma once
// The cosmetic parts of a car, made in code and kept under its "Customization Parts" child: one
// object per side, bumper, spoiler and plate item (named after the item, grouped by family), the
// stripe decal and the roof panel as thin meshes, and the body re-coloured so that its
// material's colour is the paint. Only the stock look shows until the car's look is loaded.
#include <memory>
#include <string>
#include <vector>

#include "content/tuning/CustomizationTuning.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

class Scene;

namespace CarParts {
struct PartSet {
    Ref<MeshRenderer> body;
    Ref<MeshRenderer> stripe;
    Ref<MeshRenderer> roof;
    std::vector<Ref<MeshFilter>> rightWheels;
    std::vector<Ref<MeshFilter>> leftWheels;
    /// The wheels' mesh before any item changed it: the stock wheel.
    std::shared_ptr<Mesh> stockWheel;
    float wheelRadius = 0.0f;
};

/// Adds the parts under `car`, whose body is its child "Body" and whose wheels are the
/// descendants named "... Wheel" or "Wheel".
void Dress(Scene& scene, GameObject& car, const CarTuning& tuning);
/// What `Dress` made and the wheels it found.
PartSet Find(GameObject& car);
/// The part object of a part family's item, or null (items that show no part).
GameObject* Part(GameObject& car, CustomizationTuning::Family family, const std::string& item);
/// A wheel of the given variant, its outer face towards +x on the right, -x on the left.
std::shared_ptr<Mesh> WheelMesh(const CarTuning& tuning, float radius, int variant, bool right);
}  // namespace CarParts
