#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(std::max(1, frequency)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                                   int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples,
                                                      int frequency) {
    std::vector<float> f(samples.size());
    std::transform(samples.begin(), samples.end(), f.begin(), [](int16_t s) { return s / 32768.0f; });
    return Create(std::move(name), std::move(f), frequency);
}

float AudioClip::length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(frequency_);
}

std::vector<int16_t> AudioClip::ToInt16() const {
    std::vector<int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}
