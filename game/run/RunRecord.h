#pragma once
// What one level run came to, for the program's run report: the run supervisor fills the record
// of the run in progress and files it when the run ends; later payouts of the same run (drift or
// stunt money paid at the end) still update the filed record until the next run starts.
#include <string>
#include <vector>

struct RunRecord {
    int level = 0;
    std::string scene;
    /// The track pieces' template names in placing order.
    std::vector<std::string> track;
    /// "won" or "game_over"; empty while the run lasts.
    std::string outcome;
    /// The game-over text; empty for a win.
    std::string reason;
    float stars = 0.0f;
    int money = 0;
    int diamonds = 0;
    int drift_money = 0;
    int stunt_money = 0;
    int checkpoints_passed = 0;
    int bags_collected = 0;
    int bags_opened = 0;
    int money_doubled = 0;
    double game_seconds = 0.0;
};

class RunLog {
public:
    /// The run in progress (or the last one, once filed). Components that pay money in a run add
    /// their share here (drift and stunt money, opened bags, doubled money).
    static RunRecord& Current();
    /// Starts a fresh record; the previous one stays filed if it was.
    static void Begin();
    /// Files the current record (once per run) so that `Finished()` lists it.
    static void File();
    /// Every filed run, oldest first; the last entry mirrors `Current()` until the next Begin.
    static const std::vector<RunRecord>& Finished();
    static void Clear();
};
