#pragma once
// One entry of a level's chunk table: the piece template and the pose of a first piece.
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

struct TrackChunk {
    /// The piece to copy; its name identifies the chunk.
    Prefab trackObj;
    /// Where the first piece is placed when this chunk is first.
    Vector3 Position{0.0f};
    /// Euler degrees of the piece's rotation when it is created.
    Vector3 Rotation{0.0f};
};
