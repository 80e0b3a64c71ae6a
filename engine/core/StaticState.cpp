#include "engine/core/StaticState.h"

#include <vector>

namespace {
// Built on first use, so registrations from any file's static initialisation find it ready.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

bool StaticState::Register(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void StaticState::ResetAll() {
    for (void (*reset)() : Resets()) reset();
}
