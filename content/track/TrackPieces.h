#pragma once
// The track-piece prefabs and the levels' chunk tables. Every piece starts at its origin heading
// +z with the road surface at y = 0, and ends at its attachment point "Track Pos".
#include <string>
#include <vector>

#include "game/run/TrackChunk.h"

/// Registers the eight piece prefabs under their template names (TrackTuning::kStraight ...).
void RegisterTrackPieces();

/// A level's chunk table: the named pieces, the first one laid at the origin. Each copy stores
/// its successors under `pieceKey` and its checkpoint pair under keys made of `pieceKey` and
/// its own name, so levels and pieces keep their layouts apart.
std::vector<TrackChunk> TrackChunkTable(const std::vector<std::string>& pieces, const std::string& pieceKey);
