#pragma once
// Builds a level's track once, when it starts: a chain of pieces from the chunk table, either
// new (and stored) or rebuilt from the stored layout. The last piece receives the finish gate.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/run/TrackChunk.h"

class Track;

class LevelGenerator : public Behaviour {
public:
    std::vector<TrackChunk> trackChunk;
    int RandMaxTrackCount = 5;
    int RandMinTrackCount = 5;
    int maxTrackCount = 2;
    std::string maxTrackSavekey = "maxtrackcountsave";
    int trackCount = 0;
    /// Template names the repeat avoidance looks at; the first piece's name is added to them.
    std::vector<std::string> trackNames;
    /// Every checkpoint switched on in the layout, in placing order, duplicates kept.
    std::vector<Ref<GameObject>> checkPoints;
    /// The run supervisor's object, which is the finish gate.
    Ref<Transform> GameManagertransform;
    std::string saveKey = "first_track_t1";
    bool GenerateEverytime = true;
    std::string GenerateNewLevelKey = "Generate_New_Level";
    int tracks = 1;
    int maxCheckPoints = 4;
    /// The piece count at which the money bag is placed; -1 for none.
    int moneyBagTrack = -1;
    bool moneyBagSpawned = false;

    void OnTrackSet();
    /// Gives every listed checkpoint an equal share of three stars.
    void OnFinish();
    int GetTrackCount() const;

protected:
    void Start() override;

private:
    void GenerateLayout();
    void RestoreLayout();
    /// The stored piece count, clamped to the level's range.
    int StoredTrackCount() const;
    Track* CreateFirst(int index);
};
