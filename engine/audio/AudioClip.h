#pragma once
/// A sound: mono PCM samples at a sample rate. Clips are shared, immutable once made, and
/// outlive the sources that play them (sources hold them by shared pointer).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
public:
    /// Samples in -1..1 (values outside are clipped when played).
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int frequency);
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, const std::vector<int16_t>& samples,
                                                      int frequency);

    const std::string& name() const { return name_; }
    /// Sample rate, Hz.
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    int sampleCount() const { return static_cast<int>(samples_.size()); }
    /// Seconds at pitch 1.
    float length() const;
    const std::vector<float>& samples() const { return samples_; }
    std::vector<int16_t> ToInt16() const;

    AudioClip(std::string name, std::vector<float> samples, int frequency);

private:
    std::string name_;
    std::vector<float> samples_;
    int frequency_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
