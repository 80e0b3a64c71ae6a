#pragma once
// A track piece: places its successor at its attachment point (drawn at random or restored from
// the stored layout), switches on two of its checkpoints (stored per position in the chain), may
// carry the money bag, and takes the finish gate when it is the last piece.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/run/TrackSettings.h"

class LevelGenerator;

class Track : public Behaviour {
public:
    Ref<LevelGenerator> levelGenerator;
    /// Fits for successors; the first entry naming the successor's template applies.
    std::vector<::TrackSettings> TrackSettings;
    /// Attachment point: where the successor is created.
    Ref<Transform> pos;
    /// Where the finish gate goes when this piece is the last.
    Ref<Transform> GameManagerPos;
    std::vector<Ref<GameObject>> CheckPoints;
    /// Bases of the keys of the two active gates, followed by the piece's position in the chain.
    std::string checkPoint_1SaveKey = "_check_point_1_";
    std::string checkPoint_2SaveKey = "_check_point_2_";
    std::vector<Ref<GameObject>> MoneyBags;
    /// Base of the keys under which this piece stores its successors.
    std::string saveKey = "_track_piece_save_track1";

    void GnerateNewTrack();
    void LoadTrack();

protected:
    void Start() override;

private:
    bool PlaceGateIfLast(bool restoring);
    /// Places the successor made from chunk `index`, counts it, switches on this piece's gates
    /// (drawn, or restored when `restoring`), deals with the bag and lets the successor go on.
    void Continue(int index, bool restoring);
    Track* CreateSuccessor(int index);
    /// Switches on the gates of the piece at `position` (1 for the first): the stored pair when
    /// restoring and stored, else a new pair, which is stored.
    void ShowCheckPoints(int position, bool restoring);
    int StoredGate(const std::string& key) const;
    void SetCheckPoints(int a, int b);
    void HideMoneyBags();
    /// Places the level's money bag on this piece when the count has reached its draw.
    void PlaceBagIfDue();

    Ref<GameObject> placedBag_;
};
