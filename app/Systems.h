#pragma once
// The composition root: which engine services a world runs with, windowed or headless.
class World;

void InstallSystems(World& world, bool headless);
