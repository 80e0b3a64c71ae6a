#pragma once
/// A backend without a device: it remembers what it was told, so a run without sound (headless,
/// or no sound card) behaves exactly like one with it, and tests can read back what would play.
#include <map>

#include "engine/audio/AudioBackend.h"

class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        AudioClipPtr clip;
        VoiceParams params;
        bool paused = false;
    };

    std::string name() const override { return "null"; }
    VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) override;
    void Update(VoiceId voice, const VoiceParams& params) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    void SetListenerGain(float gain) override { listenerGain_ = gain; }

    /// The voice, or null when it was stopped or never started.
    const Voice* voice(VoiceId id) const;
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    float listenerGain() const { return listenerGain_; }

private:
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    float listenerGain_ = 1.0f;
};
