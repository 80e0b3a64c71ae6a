/*
 * Builds small track templates and the scenes that use them, so tests can check piece choice,
 * placement and gates without the real track content. Templates are registered by name and the
 * chunk table looks them up by the same names, so Register or RegisterAll has to run before a
 * load. A test either lets the generator build on its first frame, or loads it disabled and drives
 * a piece placed by First. Pieces and Snapshot then read the result back from the scene's root
 * objects, while gate and supervisor point into the scene loaded last.
 */
#include "TrackFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "game/run/CheckPoint.h"
#include "game/run/GameManager.h"
#include "game/run/LevelGenerator.h"
#include "game/run/Track.h"

namespace {
GameObject& Child(GameObject& parent, const std::string& name, const Vector3& local = Vec3::zero) {
    GameObject& g = parent.scene().Create(name, &parent.transform());
    g.transform().SetLocalPosition(local);
    return g;
}

std::vector<TrackChunk> Chunks(const std::vector<std::string>& names) {
    std::vector<TrackChunk> table;
    for (const std::string& n : names) table.push_back({Prefabs::Get(n), Vec3::zero, Vec3::zero});
    return table;
}
}  // namespace

TrackFixture::TrackFixture() {
    // The switch comes before the wipe, so DeleteAll acts on the in-memory store. Layout keys left
    // by an earlier test would otherwise steer this one.
    Prefs::UseMemory();
    Prefs::DeleteAll();
}

void TrackFixture::Register(const TestPiece& piece) {
    // The builder keeps its own copy of the piece, because it can run long after the caller's
    // TestPiece is gone.
    Prefabs::Register(piece.name, [piece](GameObject& root) {
        Track& track = root.AddComponent<Track>();
        if (!piece.sharedKeys) {
            track.checkPoint_1SaveKey = "_check_point_1_" + piece.name;
            track.checkPoint_2SaveKey = "_check_point_2_" + piece.name;
        }
        for (const std::string& successor : piece.fits)
            track.TrackSettings.push_back({successor, piece.fitPos, piece.fitRotation});
        track.pos = &Child(root, "Track Pos", {0.0f, 0.0f, piece.length}).transform();
        GameObject& gatePoint = Child(root, "Finish Point", {1.0f, 0.5f, piece.length - 2.0f});
        gatePoint.transform().SetLocalRotation(Quat::Euler(0.0f, 30.0f, 0.0f));
        track.GameManagerPos = &gatePoint.transform();
        for (int i = 0; i < piece.gates; ++i) {
            GameObject& g = Child(root, "Check Point " + std::to_string(i + 1));
            g.AddComponent<CheckPoint>();
            track.CheckPoints.push_back(&g);
        }
        GameObject& holder = Child(root, "Money Bags");
        for (int i = 0; i < piece.bags; ++i)
            track.MoneyBags.push_back(&Child(holder, "Bag Slot " + std::to_string(i + 1)));
    });
}

void TrackFixture::RegisterAll(std::vector<TestPiece> pieces) {
    std::vector<std::string> names;
    for (const TestPiece& p : pieces) names.push_back(p.name);
    for (TestPiece& p : pieces) {
        // Needs the complete name list, since a piece also fits itself and pieces registered after
        // it. Fits set by the caller are overwritten.
        p.fits = names;
        Register(p);
    }
}

LevelGenerator& TrackFixture::LoadLevel(const std::vector<std::string>& chunks,
                                        const std::function<void(LevelGenerator&)>& configure) {
    LevelGenerator* generator = nullptr;
    Load([&](Scene& scene) {
        gate = &scene.Create("Finish Gate");
        supervisor = &gate->AddComponent<GameManager>();
        // Only its identity matters here: the gate's own run logic stays asleep.
        supervisor->SetEnabled(false);
        generator = &scene.Create("Level Generator").AddComponent<LevelGenerator>();
        generator->trackChunk = Chunks(chunks);
        generator->GameManagertransform = &gate->transform();
        // Runs last, so it can replace the values set above, and before the first frame, so
        // disabling the generator here keeps it from starting.
        if (configure) configure(*generator);
    });
    Step();
    return *generator;
}

LevelGenerator& TrackFixture::LoadIdle(const std::vector<std::string>& chunks) {
    return LoadLevel(chunks, [](LevelGenerator& g) { g.SetEnabled(false); });
}

Track& TrackFixture::First(LevelGenerator& g, const std::string& name, const Vector3& position,
                           const Quaternion& rotation) {
    Track& track = *Instantiate(Prefabs::Get(name), position, rotation).GetComponent<Track>();
    // A piece placed by hand needs the link and the count itself; positions in the saved keys
    // count from 1.
    track.levelGenerator = &g;
    g.trackCount += 1;
    return track;
}

std::vector<Track*> TrackFixture::Pieces() {
    std::vector<Track*> out;
    for (GameObject* root : world.activeScene().rootObjects())
        if (Track* t = root->GetComponent<Track>()) out.push_back(t);
    return out;
}

std::string TrackFixture::TemplateName(const Track& piece) {
    const std::string& n = piece.gameObject().name;
    // "Rep A(Clone)" becomes "Rep A". Without the suffix, find returns npos and the whole name is
    // kept.
    return n.substr(0, n.find("(Clone)"));
}

LayoutSnapshot TrackFixture::Snapshot() {
    LayoutSnapshot s;
    for (Track* t : Pieces()) {
        s.names.push_back(TemplateName(*t));
        s.positions.push_back(t->transform().position());
        s.headings.push_back(t->transform().forward());
        std::vector<int> on;
        for (size_t i = 0; i < t->CheckPoints.size(); ++i)
            if (t->CheckPoints[i]->activeSelf()) on.push_back(static_cast<int>(i));
        s.activeGates.push_back(on);
    }
    return s;
}
