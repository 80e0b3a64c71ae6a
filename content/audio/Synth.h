#pragma once
// Small building blocks for the game's synthesized sounds: sine partials with pitch sweeps and
// decays, filtered noise, amplitude modulation, and seamless loops.
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

/// Samples in `seconds` (rounded), as many as Silence(seconds) holds.
int SampleCount(float seconds);
Buffer Silence(float seconds);

struct Partial {
    float frequency;
    /// Frequency at the end of the partial (an exponential sweep); 0 keeps it steady.
    float endFrequency = 0.0f;
    float amplitude = 1.0f;
    /// Exponential decay rate per second; 0 holds the amplitude.
    float decay = 0.0f;
    float start = 0.0f;
    /// Seconds; 0 runs to the end of the buffer.
    float duration = 0.0f;
    /// Linear fade-in, seconds (a few milliseconds avoid clicks).
    float attack = 0.002f;
};
void Add(Buffer& b, const Partial& p);

/// A deterministic noise source, so every start sounds the same.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();

private:
    uint32_t state_;
};

struct NoiseBurst {
    float amplitude = 1.0f;
    float decay = 0.0f;
    float start = 0.0f;
    float duration = 0.0f;
    /// One-pole low-pass coefficient 0..1: 1 leaves the noise white, small values darken it.
    float brightness = 1.0f;
    float attack = 0.001f;
};
void Add(Buffer& b, const NoiseBurst& n, Noise& noise);

/// Multiplies by 1 + depth · sin(2π · frequency · t).
void Modulate(Buffer& b, float frequency, float depth);
/// Fades the last `seconds` to silence, so a one-shot ends without a click.
void FadeTail(Buffer& b, float seconds);
/// Scales so the loudest sample has magnitude `peak`.
void Normalize(Buffer& b, float peak);
/// Turns a buffer made `crossfade` seconds longer than the loop into a seamless loop, by
/// blending its tail into its start.
void CloseLoop(Buffer& b, float crossfade);

}  // namespace synth
