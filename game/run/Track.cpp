/*
 * Lays a level's road as a chain: a piece creates its successor, settles its own gates and the
 * bag, then calls the successor, so the whole track is built in one nested run of calls. The chain
 * ends when the generator's trackCount reaches maxTrackCount; that piece takes the finish gate
 * instead of a successor. LoadTrack follows the stored chunk indexes and switches to
 * GnerateNewTrack for the rest of the chain at the first index that is missing or out of range.
 * The shared LevelGenerator carries the count, the gate list and the bag state from piece to
 * piece.
 */
#include "game/run/Track.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"
#include "game/run/CheckPoint.h"
#include "game/run/GameManager.h"
#include "game/run/LevelGenerator.h"

void Track::Start() {
    HideMoneyBags();
    // Hiding switches off the slots' holders; the piece that carries the bag shows its holder
    // again, where every slot but the placed one is already off.
    if (Transform* holder = placedBag_ ? placedBag_->transform().parent() : nullptr)
        holder->gameObject().SetActive(true);
}

void Track::GnerateNewTrack() {
    const LevelGenerator& g = *levelGenerator;
    if (PlaceGateIfLast(false)) return;
    const int chunks = static_cast<int>(g.trackChunk.size());
    int a = Random::Range(0, chunks);
    const size_t names = g.trackNames.size();
    // The bounds keep names - 1 inside the chunk table and imply at least three chunks, so the
    // redraw below has a range to draw from. With 5 chunks a draw of 2 moves on to 3, while a draw
    // of 4 has no next index and is redrawn from 0 to 2.
    if (names > 2 && names <= g.trackChunk.size()) {
        const std::string& probe = g.trackChunk[names - 1].trackObj.name;
        if (std::find(g.trackNames.begin(), g.trackNames.end(), probe) != g.trackNames.end())
            a = a + 1 < chunks ? a + 1 : Random::Range(0, a - 1);
    }
    Continue(a, false);
}

void Track::LoadTrack() {
    const LevelGenerator& g = *levelGenerator;
    if (PlaceGateIfLast(true)) return;
    const std::string key = saveKey + std::to_string(g.trackCount);
    // A layout stored shorter than this one is completed by generating (and storing) from here.
    if (!Prefs::HasKey(key)) {
        GnerateNewTrack();
        return;
    }
    const int a = Prefs::GetInt(key, -1);
    if (a < 0 || a >= static_cast<int>(g.trackChunk.size())) {
        Debug::LogWarning("Stored track piece " + std::to_string(a) + " under " + key +
                          " is not in the chunk table; the track goes on with a new piece");
        // The count has not moved yet, so the new index overwrites the bad one under the same key.
        GnerateNewTrack();
        return;
    }
    Continue(a, true);
}

void Track::Continue(int index, bool restoring) {
    LevelGenerator& g = *levelGenerator;
    Track* next = CreateSuccessor(index);
    // Stored before OnTrackSet counts the successor, because LoadTrack looks the index up under
    // the count as it stands before placing.
    if (!restoring) Prefs::SetInt(saveKey + std::to_string(g.trackCount), index);
    if (!next) return;
    next->levelGenerator = &g;
    // The position is kept from before the count moves: at a count of 3 the successor's index and
    // this piece's gates are both stored under 3.
    const int position = g.trackCount;
    g.OnTrackSet();
    ShowCheckPoints(position, restoring);
    HideMoneyBags();
    PlaceBagIfDue();
    if (restoring) {
        next->LoadTrack();
    } else {
        next->GnerateNewTrack();
    }
}

bool Track::PlaceGateIfLast(bool restoring) {
    LevelGenerator& g = *levelGenerator;
    if (g.trackCount < g.maxTrackCount) return false;
    if (g.GameManagertransform && GameManagerPos)
        g.GameManagertransform->SetPositionAndRotation(GameManagerPos->position(),
                                                       GameManagerPos->rotation());
    // The last piece's gates join the generator's list before OnFinish, so the list is complete by
    // then.
    ShowCheckPoints(g.trackCount, restoring);
    g.OnFinish();
    return true;
}

Track* Track::CreateSuccessor(int index) {
    const TrackChunk& chunk = levelGenerator->trackChunk[index];
    // Without a fit the chunk's Rotation is used as a world rotation, whatever way this piece
    // faces.
    Vector3 position = pos ? pos->position() : transform().position();
    Quaternion rotation = Quat::Euler(chunk.Rotation);
    auto fit = std::find_if(TrackSettings.begin(), TrackSettings.end(),
                            [&](const ::TrackSettings& s) { return s.name == chunk.trackObj.name; });
    if (fit != TrackSettings.end()) {
        // The offset is not turned with this piece, but the rotation is: a piece facing 90 degrees
        // with a fit of 90 about the same axis gives 180.
        position += fit->Pos;
        rotation = transform().rotation() * Quat::Euler(fit->Rotation);
    }
    Track* next = Instantiate(chunk.trackObj, position, rotation).GetComponent<Track>();
    if (!next) Debug::LogError("Track piece " + chunk.trackObj.name + " has no Track component");
    return next;
}

void Track::ShowCheckPoints(int position, bool restoring) {
    const std::string first = checkPoint_1SaveKey + std::to_string(position);
    const std::string second = checkPoint_2SaveKey + std::to_string(position);
    // A layout stored before the gates were kept per position draws them here and stores them.
    if (restoring && Prefs::HasKey(first) && Prefs::HasKey(second)) {
        SetCheckPoints(StoredGate(first), StoredGate(second));
        return;
    }
    const int count = static_cast<int>(CheckPoints.size());
    // The last gate is never drawn by the first two draws; a tie takes one of the others.
    const int a = Random::Range(0, count - 1);
    int b = Random::Range(0, count - 1);
    // The redraw covers one gate fewer and is shifted past a. With 4 gates and a = 1, draws of 0,
    // 1 and 2 become 0, 2 and 3. A single gate leaves the tie as it is.
    if (a == b && count > 1) {
        b = Random::Range(0, count - 1);
        if (b >= a) ++b;
    }
    Prefs::SetInt(first, a);
    Prefs::SetInt(second, b);
    SetCheckPoints(a, b);
}

int Track::StoredGate(const std::string& key) const {
    const int stored = Prefs::GetInt(key, 0);
    // The floor of 0 keeps the bounds of the clamp in order for a piece without gates. With 4
    // gates a stored 7 becomes 3.
    const int last = std::max(static_cast<int>(CheckPoints.size()) - 1, 0);
    const int gate = std::clamp(stored, 0, last);
    if (gate != stored)
        Debug::LogWarning("Stored gate " + std::to_string(stored) + " under " + key + " is not a gate of " +
                          gameObject().name + "; gate " + std::to_string(gate) + " is used");
    return gate;
}

void Track::SetCheckPoints(int a, int b) {
    LevelGenerator& g = *levelGenerator;
    GameManager* supervisor = nullptr;
    if (g.GameManagertransform) supervisor = g.GameManagertransform->gameObject().GetComponent<GameManager>();
    for (int i = 0; i < static_cast<int>(CheckPoints.size()); ++i) {
        GameObject& gate = *CheckPoints[i];
        gate.SetActive(i == a || i == b);
        if (CheckPoint* c = gate.GetComponent<CheckPoint>()) c->gameManager = supervisor;
        // Listed once, so that passing every gate of the layout gives the three stars.
        if (i == a || i == b) g.checkPoints.push_back(&gate);
    }
}

void Track::HideMoneyBags() {
    // Only the holders are switched off; the slots keep their own active flags.
    for (const Ref<GameObject>& slot : MoneyBags)
        if (Transform* holder = slot ? slot->transform().parent() : nullptr)
            holder->gameObject().SetActive(false);
}

void Track::PlaceBagIfDue() {
    LevelGenerator& g = *levelGenerator;
    // A draw of -1 means no bag. The count already includes the successor here, and the last piece
    // never gets this far because it returns at the finish gate.
    if (g.moneyBagTrack == -1 || g.moneyBagSpawned || g.moneyBagTrack != g.trackCount) return;
    if (MoneyBags.empty()) return;
    const int r = Random::Range(0, static_cast<int>(MoneyBags.size()));
    for (int i = 0; i < static_cast<int>(MoneyBags.size()); ++i) MoneyBags[i]->SetActive(i == r);
    // Remembered for Start, which shows this slot's holder again.
    placedBag_ = MoneyBags[r];
    g.moneyBagSpawned = true;
}
