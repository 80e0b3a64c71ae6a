#pragma once
/// Holds the mesh that the object's renderer draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};
