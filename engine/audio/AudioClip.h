#pragma once
/// A sound: mono PCM samples at a sample rate. Clips are shared, immutable once made, and
/// outlive the sources that play them (sources hold them by shared pointer). A deferred clip
/// knows its length at once and makes its samples when they are first read, on any thread, once.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AudioClip {
public:
    /// Samples in -1..1 (values outside are clipped when played).
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int frequency);
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, const std::vector<int16_t>& samples,
                                                      int frequency);
    /// A clip of `sampleCount` samples that `make` produces on first need (what it returns beyond
    /// that count is cut, what it lacks is silence). A device that never plays it never makes it.
    static std::shared_ptr<const AudioClip> Deferred(std::string name, int sampleCount, int frequency,
                                                     std::function<std::vector<float>()> make);

    const std::string& name() const { return name_; }
    /// Sample rate, Hz.
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    int sampleCount() const { return sampleCount_; }
    /// Seconds at pitch 1.
    float length() const;
    /// Makes a deferred clip's samples first (another thread that reads them meanwhile waits).
    const std::vector<float>& samples() const;
    std::vector<int16_t> ToInt16() const;

    AudioClip(std::string name, std::vector<float> samples, int frequency);
    AudioClip(std::string name, int sampleCount, int frequency, std::function<std::vector<float>()> make);

private:
    std::string name_;
    int sampleCount_;
    int frequency_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag made_;
    mutable std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
