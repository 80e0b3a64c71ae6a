/*
 * Keeps a source's playback position by the clock and has the backend follow it, so a clip that
 * does not loop ends by its length even if no device voice was obtained. Positions in main_ and
 * oneShots_ are right as of syncedAt_; Projected carries them on to now, and Sync stores the
 * result, ends what has run out and sends the current volume and pitch. Play, PlayOneShot, Pause
 * and UnPause therefore Sync before they change the state.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

// Position 1.0 synced half a second ago at pitch 2 gives 2.0. The present pitch is applied to the
// whole span since the last sync, and a negative one counts as 0.
double AudioSource::Projected(const Voice& voice) const {
    double elapsed = (Time::realtimeSinceStartup - syncedAt_) * std::max(0.0f, pitch);
    return voice.position + elapsed;
}

VoiceParams AudioSource::Params(const Voice& voice, bool looping) const {
    return {mute ? 0.0f : Mathf::Clamp01(volume) * voice.volumeScale, pitch, looping};
}

void AudioSource::StartVoice(Voice& voice, bool looping) {
    if (!system_) return;
    voice.id = system_->backend().Start(voice.clip, Params(voice, looping));
    // Done even when the backend gave id 0: the silent voice still needs syncing each frame to
    // reach its end.
    system_->Sounding(*this);
}

void AudioSource::StopVoice(Voice& voice) {
    if (system_ && voice.id) system_->backend().Stop(voice.id);
    voice.id = 0;
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("Can not play a disabled audio source (" + name() + ")");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // Moves syncedAt_ to now; otherwise the new clip's position 0 would be counted from the
    // previous sync and it would start part-way in.
    Sync();
    StopVoice(main_);
    state_ = State::Stopped;
    if (!clip) return;
    main_ = {clip, 0.0, 1.0f, 0};
    state_ = State::Playing;
    StartVoice(main_, loop);
}

void AudioSource::Stop() {
    StopVoice(main_);
    main_.position = 0.0;
    state_ = State::Stopped;
    for (auto& v : oneShots_) StopVoice(v);
    oneShots_.clear();
}

void AudioSource::Pause() {
    Sync();
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (system_ && main_.id) system_->backend().SetPaused(main_.id, true);
}

void AudioSource::UnPause() {
    // Run while still paused, this moves syncedAt_ without advancing main_, so the time spent
    // paused is not counted.
    Sync();
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (system_ && main_.id) system_->backend().SetPaused(main_.id, false);
}

bool AudioSource::isPlaying() const {
    if (state_ != State::Playing || !main_.clip) return false;
    return loop || Projected(main_) < main_.clip->length();
}

float AudioSource::time() const {
    if (state_ == State::Stopped || !main_.clip) return 0.0f;
    double p = state_ == State::Playing ? Projected(main_) : main_.position;
    double len = main_.clip->length();
    if (len <= 0.0) return 0.0f;
    // A 2 s clip projected to 5.0 reads 1.0 when looping and 2.0 when not.
    return static_cast<float>(loop ? std::fmod(p, len) : std::min(p, len));
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    Sync();
    oneShots_.push_back({std::move(oneShot), 0.0, volumeScale, 0});
    StartVoice(oneShots_.back(), false);
}

void AudioSource::Sync() {
    const double now = Time::realtimeSinceStartup;
    // A silent source has no voice to advance or update (a track holds hundreds of them).
    if (state_ == State::Stopped && oneShots_.empty()) {
        syncedAt_ = now;
        return;
    }
    if (state_ == State::Playing && main_.clip) {
        main_.position = Projected(main_);
        double len = main_.clip->length();
        if (loop && len > 0.0) {
            main_.position = std::fmod(main_.position, len);
        } else if (!loop && main_.position >= len) {
            StopVoice(main_);
            main_.position = 0.0;
            state_ = State::Stopped;
        }
    }
    for (auto& v : oneShots_) {
        v.position = Projected(v);
        if (v.position >= v.clip->length()) StopVoice(v);
    }
    std::erase_if(oneShots_, [](const Voice& v) { return v.position >= v.clip->length(); });
    syncedAt_ = now;

    if (!system_) return;
    if (main_.id) system_->backend().Update(main_.id, Params(main_, loop));
    for (auto& v : oneShots_)
        if (v.id) system_->backend().Update(v.id, Params(v, false));
}

void AudioSource::Detach() {
    Sync();
    // Ids are dropped without Stop because the voices go with the backend; state_ stays, so
    // isPlaying keeps answering by the clock.
    main_.id = 0;
    for (auto& v : oneShots_) v.id = 0;
    system_ = nullptr;
}

void AudioSource::OnEnable() {
    syncedAt_ = Time::realtimeSinceStartup;
    if (World* w = World::current()) system_ = w->GetSystem<AudioSystem>();
    if (system_) system_->Register(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Stop comes first, since StopVoice needs system_ to reach the backend.
    Stop();
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}
