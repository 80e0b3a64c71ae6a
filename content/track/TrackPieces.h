#pragma once
// The track-piece prefabs and the levels' chunk tables. Every piece starts at its origin heading
// +z with the road surface at y = 0, and ends at its attachment point "Track Pos".
#include <vector>

#include "game/run/TrackChunk.h"

/// Registers the eight piece prefabs under their template names (TrackTuning::kStraight ...).
void RegisterTrackPieces();

/// The chunk table of the first level of "Levels 1"; the first piece is laid at the origin.
std::vector<TrackChunk> Levels1TrackChunks();
