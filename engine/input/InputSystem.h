#pragma once
/// Starts each frame's input: the events that arrived since the last frame become the state
/// `Input` reports for this one. Install it first, so every later system and component sees it.
#include "engine/core/World.h"

class InputSystem : public WorldSystem {
public:
    /// Starts from a clean input state (nothing held from an earlier world).
    InputSystem();
    void BeginFrame() override;
};
