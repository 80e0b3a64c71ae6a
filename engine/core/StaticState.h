#pragma once
/// Process-wide state that outlives a world (the screen, quality switches, the listener volume,
/// the device clock, game-level logs) and how to put it back to its start values. Each owner
/// registers its reset once, at static initialisation; a fixture that makes a world resets all
/// of it with one call. Main thread only.
namespace StaticState {
/// Adds `reset` to those ResetAll runs; true, so that a namespace-scope constant can call it.
bool Register(void (*reset)());
/// Runs every registered reset, in the order they were registered.
void ResetAll();
}  // namespace StaticState
