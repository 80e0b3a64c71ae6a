#pragma once
// Turns a piece design into a prefab's objects: the drawn meshes (one set per kind, shared by
// every copy), the road on the drivable layer, walls drawn apart and fused by a composite
// collider, checkpoint gates, money-bag slots, pickups, scenery and the Track component.
#include <memory>
#include <string>
#include <vector>

#include "content/track/PieceDesign.h"
#include "engine/render/Mesh.h"

class GameObject;

struct PieceGeometry {
    std::shared_ptr<Mesh> visual;
    std::shared_ptr<Mesh> road;
    std::shared_ptr<Mesh> wallLeft;
    std::shared_ptr<Mesh> wallRight;
    /// Other solid faces of the kind (a pit's walls); may be empty.
    std::shared_ptr<Mesh> sides;
};

PieceGeometry MakePieceGeometry(const PieceDesign& design);

/// Fills a piece's root. `successors` are the template names its fits cover.
void BuildPiece(GameObject& root, const PieceDesign& design, const PieceGeometry& geometry,
                const std::vector<std::string>& successors);

/// A new child of `parent` on the centre line `distance` metres in, `lateral` to the right and
/// `height` up, facing along the line.
GameObject& PlaceOnLine(GameObject& parent, const std::string& name, const PiecePath& path, float distance,
                        float lateral = 0.0f, float height = 0.0f);
