#pragma once
/// Draws the object's MeshFilter mesh with a material. Switch it off with SetEnabled(false).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

class MeshRenderer : public Component {
public:
    std::shared_ptr<Material> material;
    /// Whether the mesh throws a shadow from the directional light.
    bool castShadows = true;
    bool receiveShadows = true;
};
