#pragma once
/// Audio for the world: every frame it brings each enabled AudioSource that has a voice up to date
/// on real time and hands its volume and pitch to the backend, and applies the listener's volume. Install it
/// before scenes load, so sources register as they are enabled.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

class AudioSource;

class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    /// On the default device when one opens; otherwise on the null backend, saying so once in
    /// the log.
    static std::unique_ptr<AudioSystem> CreateWithDevice();
    /// On the null backend, without touching any device (headless runs).
    static std::unique_ptr<AudioSystem> CreateHeadless();

    AudioBackend& backend() { return *backend_; }
    void EndFrame() override;

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    /// The source started a voice: it is synced every frame until it has none.
    void Sounding(AudioSource& source);

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource*> sounding_;
    float listenerGain_ = -1.0f;
};
