#pragma once
// The world a headless run of the program plays in (input, UI pointer, silent audio, physics,
// adverts), with the game's content registered and the autopilot on, for benchmarks that play
// real level scenes.
#include "engine/core/World.h"

/// Registers the content once and switches the autopilot on; console logging goes quiet.
void PrepareHeadlessGame();
/// A fresh in-memory profile and the random seed, as a first start of the program.
void ResetProfile(int seed);
void InstallHeadlessSystems(World& world);
