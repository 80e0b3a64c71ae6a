/*
 * Renders sound by mixing parts into a float buffer at kRate samples per second. Both Add
 * overloads get their sample range from Span and their loudness from an Envelope, and add to what
 * the buffer already holds. The remaining functions rework the whole buffer once its parts are in.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace synth {
namespace {
constexpr float kTwoPi = 6.28318530718f;

// The sample range [first, last) a sound placed at `start` for `duration` covers.
std::pair<int, int> Span(const Buffer& b, float start, float duration) {
    int size = static_cast<int>(b.size());
    // Clamping cuts off whatever lies outside the buffer; a start beyond its end gives an empty
    // range.
    int first = std::clamp(SampleCount(start), 0, size);
    int last = duration > 0.0f ? std::clamp(first + SampleCount(duration), first, size) : size;
    return {first, last};
}

// Attack ramp times exponential decay, stepped one sample at a time.
class Envelope {
public:
    Envelope(float attack, float decay)
        : attackStep_(attack > 0.0f ? 1.0f / (attack * kRate) : 1.0f), fall_(std::exp(-decay / kRate)) {}
    float Next() {
        // The value is read before stepping, so the first sample is 0 even with no attack.
        float v = std::min(1.0f, ramp_) * level_;
        ramp_ += attackStep_;
        level_ *= fall_;
        return v;
    }

private:
    float attackStep_, fall_;
    float ramp_ = 0.0f, level_ = 1.0f;
};
}  // namespace

int SampleCount(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

Buffer Silence(float seconds) {
    return Buffer(static_cast<size_t>(std::max(0, SampleCount(seconds))), 0.0f);
}

void Add(Buffer& b, const Partial& p) {
    auto [first, last] = Span(b, p.start, p.duration);
    const float length = static_cast<float>(last - first) / kRate;
    const float end = p.endFrequency > 0.0f ? p.endFrequency : p.frequency;
    // A rotating phasor instead of a sine per sample; a sweep re-aims it every block of samples.
    constexpr int kBlock = 32;
    // The factor per block that compounds to end / frequency over the part. From 140 to 45 Hz in
    // 0.35 s, or 15435 samples, each block scales the step by about 0.9976. A steady tone gives
    // exactly 1.
    const double sweep = length > 0.0f ? std::pow(end / p.frequency, kBlock / (length * kRate)) : 1.0;
    Envelope env(p.attack, p.decay);
    double step = kTwoPi * p.frequency / kRate;
    std::complex<double> z(1.0, 0.0), w = std::polar(1.0, step);
    for (int i = first; i < last; ++i) {
        b[static_cast<size_t>(i)] += p.amplitude * env.Next() * static_cast<float>(z.imag());
        z *= w;
        if ((i - first) % kBlock == kBlock - 1) {
            // Rounding slowly changes the phasor's length, so it is pulled back to 1. A sweep
            // changes only w; z keeps its phase, which avoids clicks.
            z /= std::abs(z);
            if (sweep != 1.0) w = std::polar(1.0, step *= sweep);
        }
    }
}

float Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the state to -1..1. The shifts never turn a non-zero state into zero, and the
    // constructor replaces a zero seed.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Add(Buffer& b, const NoiseBurst& n, Noise& noise) {
    auto [first, last] = Span(b, n.start, n.duration);
    Envelope env(n.attack, n.decay);
    float filtered = 0.0f;
    for (int i = first; i < last; ++i) {
        filtered += n.brightness * (noise.Next() - filtered);
        b[static_cast<size_t>(i)] += n.amplitude * env.Next() * filtered;
    }
}

void Modulate(Buffer& b, float frequency, float depth) {
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= 1.0f + depth * std::sin(kTwoPi * frequency * static_cast<float>(i) / kRate);
}

void FadeTail(Buffer& b, float seconds) {
    size_t n = std::min(b.size(), static_cast<size_t>(std::max(1, SampleCount(seconds))));
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Normalize(Buffer& b, float peak) {
    float m = 0.0f;
    for (float s : b) m = std::max(m, std::abs(s));
    if (m <= 0.0f) return;
    for (float& s : b) s *= peak / m;
}

void CloseLoop(Buffer& b, float crossfade) {
    size_t fade = static_cast<size_t>(std::max(1, SampleCount(crossfade)));
    // A buffer too short to blend is returned whole, its extra tail still on.
    if (b.size() <= 2 * fade) return;
    size_t loop = b.size() - fade;
    // The first sample becomes b[loop], which originally followed b[loop - 1], so the wrap runs on
    // unbroken.
    for (size_t i = 0; i < fade; ++i) {
        float w = static_cast<float>(i) / static_cast<float>(fade);
        b[i] = b[i] * w + b[loop + i] * (1.0f - w);
    }
    b.resize(loop);
}

}  // namespace synth
