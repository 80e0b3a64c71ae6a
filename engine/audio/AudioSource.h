#pragma once
/// Plays clips. Its playback state is kept here, on real (unscaled) time, whatever device is
/// underneath: a clip that does not loop stops once its length divided by the pitch has
/// passed; a looping one plays until stopped. Disabling the source stops it; with
/// `playOnAwake` it starts again whenever it is enabled.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class AudioSystem;

class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    float volume = 1.0f;
    /// Playback speed (and pitch) factor; 0 or less holds the sound where it is.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    /// Plays `clip` from its start (restarting it if it plays). A disabled source plays nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Playing `clip` (one-shots aside), not paused, not past its end.
    bool isPlaying() const;
    /// Seconds into `clip`.
    float time() const;
    /// Plays a clip once on top of whatever plays, at volume × `volumeScale`; Stop ends it too.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    /// Advances playback to the current real time and sends volume and pitch to the device
    /// (the audio system calls this every frame).
    void Sync();
    /// The system this source plays through was removed.
    void Detach();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    struct Voice {
        AudioClipPtr clip;
        double position = 0.0;
        float volumeScale = 1.0f;
        VoiceId id = 0;
    };
    /// Clip seconds played by `voice` if it kept playing until now.
    double Projected(const Voice& voice) const;
    bool CanPlay() const;
    VoiceParams Params(const Voice& voice, bool looping) const;
    void StartVoice(Voice& voice, bool looping);
    void StopVoice(Voice& voice);

    AudioSystem* system_ = nullptr;
    State state_ = State::Stopped;
    Voice main_;
    std::vector<Voice> oneShots_;
    double syncedAt_ = 0.0;
    bool sounding_ = false;  // on the system's list of sources it syncs each frame
};
