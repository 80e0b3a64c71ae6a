#pragma once
// Track pieces: sizes, where gates, bags and pickups sit, what the pickups pay, and the pieces'
// template names. Lengths in metres, angles in degrees.
#include <array>
#include <string>

namespace TrackTuning {
// Cross-section.
inline constexpr float kRoadHalfWidth = 7.0f;
inline constexpr float kKerbWidth = 0.7f;
inline constexpr float kWallHeight = 1.2f;
inline constexpr float kWallThickness = 0.5f;
inline constexpr float kShoulderWidth = 9.0f;
inline constexpr float kRoadThickness = 0.6f;
inline constexpr float kSampleStep = 2.0f;

// Every piece starts straight so a successor joins cleanly, and ends with room for the car to
// coast to a stop after the finish gate.
inline constexpr float kLeadIn = 6.0f;
inline constexpr float kRunOut = 18.0f;
/// The finish gate stands this far before the end of the last piece.
inline constexpr float kGateFromEnd = 16.0f;

inline constexpr float kStraightLength = 40.0f;
inline constexpr float kLongStraightLength = 80.0f;
// Bends are tight enough that taking them fast is a drift.
inline constexpr float kBendDegrees = 60.0f;
inline constexpr float kBendRadius = 24.0f;
/// Left turns climb and right turns descend, so the height follows the heading: where a chain
/// comes back across itself it has turned more than half a circle between the two crossing
/// stretches, and passes at least 180 times this many metres above or below.
inline constexpr float kClimbPerDegree = 2.5f / 60.0f;
inline constexpr float kSBendDegrees = 30.0f;
inline constexpr float kSBendRadius = 28.0f;

// The ramp: a run-up, a kicker, a gap over a pit, a landing slope, a run-out.
inline constexpr float kRampRunUp = 14.0f;
inline constexpr float kKickerLength = 12.0f;
inline constexpr float kKickerHeight = 2.0f;
inline constexpr float kGapLength = 8.0f;
inline constexpr float kLandingHeight = 1.6f;
inline constexpr float kLandingLength = 14.0f;
inline constexpr float kPitDepth = 2.5f;
/// Below this speed at the lip a car falls short of the landing (m/s).
inline constexpr float kJumpSpeed = 18.0f;

inline constexpr float kHazardLength = 60.0f;
/// Obstacles stand this far either side of the centre line, alternating.
inline constexpr float kObstacleOffset = 4.2f;
inline constexpr int kObstacleCount = 5;
/// The spike strips line both edges, leaving this half width clear around the centre line.
inline constexpr float kSpikeClearance = 3.2f;

// Gates and bags, as shares of the piece's length.
inline constexpr std::array<float, 3> kGateShares{0.3f, 0.55f, 0.78f};
inline constexpr std::array<float, 2> kBagShares{0.42f, 0.66f};
inline constexpr float kGateHeight = 4.5f;

// Pickups.
inline constexpr int kCoinsPerRow = 3;
inline constexpr float kCoinSpacing = 2.5f;
inline constexpr float kCoinShare = 0.18f;
inline constexpr int kCoinAmount = 10;
inline constexpr float kDiamondShare = 0.5f;
inline constexpr float kDiamondOffset = 3.0f;
inline constexpr int kDiamondAmount = 1;
inline constexpr float kBoostShare = 0.1f;
/// Trees and rocks either side; each visit shows between min and max (excluded) of them.
inline constexpr int kSceneryItems = 8;
inline constexpr int kSceneryMin = 4;
inline constexpr int kSceneryMax = 8;

// Piece template names; the run report lists these.
inline const std::string kStraight = "Straight";
inline const std::string kLongStraight = "Long Straight";
inline const std::string kBendLeft = "Bend Left";
inline const std::string kBendRight = "Bend Right";
inline const std::string kSBend = "S Bend";
inline const std::string kRamp = "Ramp";
inline const std::string kObstacles = "Obstacles";
inline const std::string kSpikes = "Spikes";
}  // namespace TrackTuning
