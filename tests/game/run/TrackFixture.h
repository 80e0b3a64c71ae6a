#pragma once
// Small stand-in track pieces (no meshes, no physics) and a level scene holding a generator and a
// finish gate, for the generator's and the pieces' rules. Each piece template "name" is a root
// with a Track, an attachment point `length` metres ahead, a gate point, `gates` checkpoint gates
// and `bags` money-bag slots under one holder.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "support/WorldFixture.h"

class GameManager;
class GameObject;
class LevelGenerator;
class Track;

struct TestPiece {
    std::string name;
    int gates = 3;
    int bags = 2;
    float length = 10.0f;
    /// The fit (offset and Euler rotation) for every successor named in `fits`.
    Vector3 fitPos{0.0f};
    Vector3 fitRotation{0.0f};
    std::vector<std::string> fits;
    /// Use the Track's default checkpoint keys instead of keys of the piece's own.
    bool sharedKeys = false;
};

/// What a built layout looks like, for comparing a rebuild with the original.
struct LayoutSnapshot {
    std::vector<std::string> names;
    std::vector<Vector3> positions;
    std::vector<Vector3> headings;
    /// Per piece, the indices of its gates that are switched on.
    std::vector<std::vector<int>> activeGates;

    bool operator==(const LayoutSnapshot&) const = default;
};

class TrackFixture : public WorldFixture {
protected:
    TrackFixture();

    static void Register(const TestPiece& piece);
    /// Registers the pieces, each with fits for all of them.
    static void RegisterAll(std::vector<TestPiece> pieces);

    /// Loads a level scene whose generator uses these chunks; the first frame builds the track.
    /// `configure` may change the generator before it starts.
    LevelGenerator& LoadLevel(const std::vector<std::string>& chunks,
                              const std::function<void(LevelGenerator&)>& configure = {});
    /// Loads a scene with a generator that does not start, for driving pieces by hand.
    LevelGenerator& LoadIdle(const std::vector<std::string>& chunks);
    /// Instantiates a piece as the chain's first, counted, at a pose.
    Track& First(LevelGenerator& g, const std::string& name, const Vector3& position = Vec3::zero,
                 const Quaternion& rotation = Quat::identity);

    /// Root objects carrying a Track, in placing order.
    std::vector<Track*> Pieces();
    LayoutSnapshot Snapshot();
    static std::string TemplateName(const Track& piece);

    GameObject* gate = nullptr;
    GameManager* supervisor = nullptr;
};
