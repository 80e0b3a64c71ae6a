#pragma once
// The game's named layers: "Ground" for drivable surfaces, "Car" for the car bodies, "Top" for
// what the overlay camera draws, "Track" for track pieces that are not driven on.
inline constexpr int kGroundLayer = 6;
inline constexpr int kCarLayer = 7;
inline constexpr int kTopLayer = 8;
inline constexpr int kTrackLayer = 9;

/// Names the layers; safe to call more than once.
void RegisterLayers();
