/*
 * Keeps one pending record beside the list of filed ones; filing copies the pending record into
 * the list, and from then on Current hands out that copy until Begin.
 */
#include "game/run/RunRecord.h"

#include "engine/core/StaticState.h"

namespace {
std::vector<RunRecord> finished;
RunRecord pending;
bool filed = false;
}  // namespace

RunRecord& RunLog::Current() {
    // The reference into the list dies when a later File or Clear changes it, so fetch it anew for
    // each use.
    return filed ? finished.back() : pending;
}

void RunLog::Begin() {
    pending = {};
    filed = false;
}

void RunLog::File() {
    if (filed) return;
    finished.push_back(pending);
    filed = true;
}

const std::vector<RunRecord>& RunLog::Finished() {
    return finished;
}

void RunLog::Clear() {
    finished.clear();
    Begin();
}

namespace {
const bool kResets = StaticState::Register(&RunLog::Clear);
}  // namespace
