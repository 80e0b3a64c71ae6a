#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

/// Ground as a grid of heights: `columns` x `rows` points `cell` metres apart along x and z from
/// `origin` (in the object's axes), each at `origin.y` plus its height; heights row by row, x
/// fastest. Each cell is the two triangles (x, z), (x, z+1), (x+1, z+1) and (x, z), (x+1, z+1),
/// (x+1, z), as a mesh of quads of those corners would be. Static only; cheaper to make and to
/// query than the same ground as a triangle mesh, which needs a tree built over it.
class TerrainCollider final : public Collider {
public:
    Vector3 origin{0.0f};
    int columns = 0;
    int rows = 0;
    float cell = 1.0f;
    std::shared_ptr<const std::vector<float>> heights;

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Terrain;
        s.center = origin;
        s.radius = cell;
        s.columns = columns;
        s.rows = rows;
        s.heights = heights;
        return s;
    }
};
