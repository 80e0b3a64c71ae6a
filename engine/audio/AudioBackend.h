#pragma once
/// What the audio system asks of a sound device: voices that play a clip with a gain and a
/// pitch, and a master gain. Playback state (is it still playing, where is it) is kept above
/// this, in `AudioSource`, so every backend shows game code the same state.
#include <string>

#include "engine/audio/AudioClip.h"

using VoiceId = int;

struct VoiceParams {
    /// Linear gain 0..1 (the listener's volume is applied on top by the backend).
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    /// Starts playing `clip` from its start; the id stays valid until Stop.
    virtual VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) = 0;
    virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    /// Silences the voice and frees it.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetListenerGain(float gain) = 0;
};
