#pragma once
/// The game's random numbers: one std::mt19937 with our own mappings onto ranges, so one seed
/// gives one sequence on every build. Unseeded, it starts from a random device. Main thread only.
class Random {
public:
    static void InitState(int seed);
    /// In [min, max): the top is excluded; min when max <= min.
    static int Range(int min, int max);
    /// Between min and max with both ends included.
    static float Range(float min, float max);
    /// In [0, 1] with both ends included.
    static float value();
};
