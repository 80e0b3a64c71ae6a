/*
 * Lays out the level's track at start, with a stored flag choosing between drawing a new layout
 * and rebuilding the saved one. Both ways create only the first piece here, link it back to this
 * object and let it build the rest through GnerateNewTrack or LoadTrack. The piece limit, the bag
 * position and trackCount are set before that call, so the chain starts from finished values.
 */
#include "game/run/LevelGenerator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"
#include "game/run/CheckPoint.h"
#include "game/run/Track.h"

void LevelGenerator::Start() {
    if (trackChunk.empty()) {
        Debug::LogError("LevelGenerator on " + gameObject().name + " has no chunks; no track is built");
        return;
    }
    // The layout goes to the file whole, with its flag: after a stop the level finds the whole new
    // layout or the old one, never pieces of both.
    Prefs::Batch layout;
    if (Prefs::GetInt(GenerateNewLevelKey, 0) != 0) {
        GenerateEverytime = false;
        RestoreLayout();
    } else {
        GenerateEverytime = true;
        Prefs::SetInt(GenerateNewLevelKey, 1);
        GenerateLayout();
    }
}

void LevelGenerator::GenerateLayout() {
    maxTrackCount = Random::Range(RandMinTrackCount, RandMaxTrackCount);
    moneyBagTrack = Random::Range(0, maxTrackCount);
    const int b = Random::Range(0, static_cast<int>(trackChunk.size()));
    Track* first = CreateFirst(b);
    if (!first) return;
    first->levelGenerator = this;
    trackCount += 1;
    trackNames.push_back(trackChunk[b].trackObj.name);
    first->GnerateNewTrack();
    // Written only once a first piece exists; when CreateFirst fails, the stored index and count
    // stay as they were.
    Prefs::SetInt(saveKey, b);
    Prefs::SetInt(maxTrackSavekey, maxTrackCount);
}

void LevelGenerator::RestoreLayout() {
    const int b = Prefs::GetInt(saveKey, -1);
    // A missing key falls back silently, while an index outside the chunk table is logged first;
    // both then draw a fresh layout.
    if (!Prefs::HasKey(saveKey) || b < 0 || b >= static_cast<int>(trackChunk.size())) {
        if (Prefs::HasKey(saveKey))
            Debug::LogWarning(fmt::format("Stored first track {} is not in the chunk table", b));
        GenerateLayout();
        return;
    }
    maxTrackCount = StoredTrackCount();
    Track* first = CreateFirst(b);
    if (!first) return;
    first->levelGenerator = this;
    // The bag's position is not stored, so each restore draws it again and the bag can move
    // between attempts.
    moneyBagTrack = Random::Range(0, maxTrackCount);
    trackCount += 1;
    first->LoadTrack();
}

int LevelGenerator::StoredTrackCount() const {
    const int stored = Prefs::GetInt(maxTrackSavekey, 1);
    // The level's own range bounds a stored count: a corrupt one must not build for minutes.
    const int low = std::min(RandMinTrackCount, RandMaxTrackCount);
    // The draw excludes its upper bound: a range of 3 to 6 gives 3..5, so a stored 40 becomes 5.
    // With both bounds at 5, the max keeps high at 5 instead of 4.
    const int high = std::max(RandMinTrackCount, RandMaxTrackCount - 1);
    const int count = std::clamp(stored, std::max(low, 1), std::max(high, 1));
    if (count != stored)
        Debug::LogWarning(fmt::format("Stored piece count {} under {} is outside {}..{}; {} pieces are built",
                                      stored, maxTrackSavekey, low, high, count));
    return count;
}

Track* LevelGenerator::CreateFirst(int index) {
    const TrackChunk& chunk = trackChunk[index];
    Track* track =
        Instantiate(chunk.trackObj, chunk.Position, Quat::Euler(chunk.Rotation)).GetComponent<Track>();
    if (!track) Debug::LogError("Track piece " + chunk.trackObj.name + " has no Track component");
    return track;
}

void LevelGenerator::OnTrackSet() {
    trackCount += 1;
}

void LevelGenerator::OnFinish() {
    const int n = static_cast<int>(checkPoints.size());
    // Four listed gates get 0.75 each. A gate listed twice counts twice in n, and with an empty
    // list the share goes unused.
    const float share = 3.0f / static_cast<float>(n);
    for (const Ref<GameObject>& gate : checkPoints) {
        if (CheckPoint* c = gate ? gate->GetComponent<CheckPoint>() : nullptr) c->starAmount = share;
        Debug::Log(fmt::format("Doone, Star count is: {0}, count: {1}", share, n));
    }
}

int LevelGenerator::GetTrackCount() const {
    return trackCount;
}
