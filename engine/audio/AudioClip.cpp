/*
 * Stores a clip's samples, either given at once or made on first request, and converts between
 * float and 16-bit. A deferred clip knows its count and frequency from the start, so its length is
 * available without making any samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

// Members initialise in declaration order, so sampleCount_ has to be declared before samples_, or
// the size would be read after the move. A frequency of at least 1 keeps length() from dividing by
// zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)),
      sampleCount_(static_cast<int>(samples.size())),
      frequency_(std::max(1, frequency)),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleCount, int frequency,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)),
      sampleCount_(std::max(0, sampleCount)),
      frequency_(std::max(1, frequency)),
      make_(std::move(make)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                                   int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples,
                                                      int frequency) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps the lowest value, -32768, to exactly -1.
    std::transform(samples.begin(), samples.end(), f.begin(), [](int16_t s) { return s / 32768.0f; });
    return Create(std::move(name), std::move(f), frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, int sampleCount, int frequency,
                                                     std::function<std::vector<float>()> make) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, frequency, std::move(make));
}

float AudioClip::length() const {
    return static_cast<float>(sampleCount_) / static_cast<float>(frequency_);
}

const std::vector<float>& AudioClip::samples() const {
    // Concurrent first callers wait until one has made the samples. If the maker throws, the next
    // call tries again.
    std::call_once(made_, [this] {
        if (!make_) return;
        samples_ = make_();
        // Pads with silence or cuts, so the data agrees with the count that length() already
        // reported.
        samples_.resize(static_cast<size_t>(sampleCount_), 0.0f);
        // Frees whatever the maker captured.
        make_ = nullptr;
    });
    return samples_;
}

std::vector<int16_t> AudioClip::ToInt16() const {
    const std::vector<float>& samples = this->samples();
    std::vector<int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
        // Clamped and scaled by 32767, because 1.0 times 32768 would not fit in 16 bits.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}
