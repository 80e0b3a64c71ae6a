#pragma once
// What makes one kind of track piece: its centre line, where its gates and bag slots sit, and
// the parts only that kind has (a pit, obstacles, spikes).
#include <functional>
#include <string>
#include <vector>

#include "content/track/MeshBuilder.h"
#include "content/track/PiecePath.h"

class GameObject;

/// Geometry being gathered for a piece: what is drawn, what is driven on, what is a wall.
struct PieceParts {
    MeshBuilder visual;
    MeshBuilder road;
    MeshBuilder sides;
};

struct PieceDesign {
    std::string name;
    PiecePath path;
    std::vector<float> gateShares;
    std::vector<float> bagShares;
    /// Extra geometry of this kind (added to the shared meshes, made once).
    std::function<void(const PiecePath&, PieceParts&)> shape;
    /// Extra objects of this kind, built into every copy.
    std::function<void(const PiecePath&, GameObject& root)> props;
};
