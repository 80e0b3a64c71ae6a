/*
 * Drives the sources and owns the backend they play through. Sources register when enabled and
 * join a second list, sounding_, when they start a voice; EndFrame syncs just that list and drops
 * those that have fallen silent. Both lists hold plain pointers, so a source must unregister
 * before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/math/Math.h"

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() {
    // Runs while backend_ still exists, because Detach syncs the source once more and that may
    // call the backend.
    for (AudioSource* s : sources_) {
        s->Detach();
        s->sounding_ = false;
    }
}

std::unique_ptr<AudioSystem> AudioSystem::CreateWithDevice() {
    std::string error;
    if (auto device = OpenOpenAlBackend(&error)) return std::make_unique<AudioSystem>(std::move(device));
    Debug::LogWarning("Audio: " + error + "; playing without sound");
    return CreateHeadless();
}

std::unique_ptr<AudioSystem> AudioSystem::CreateHeadless() {
    return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
}

void AudioSystem::EndFrame() {
    float gain = Mathf::Clamp01(AudioListener::volume);
    // listenerGain_ starts at -1, outside the clamped 0..1, so the first frame sends the gain
    // whatever it is.
    if (gain != listenerGain_) {
        listenerGain_ = gain;
        backend_->SetListenerGain(gain);
    }
    // Silent sources (most of a track's) have nothing to advance.
    for (size_t i = 0; i < sounding_.size(); ++i) sounding_[i]->Sync();
    // A paused source is not Stopped and so stays listed.
    std::erase_if(sounding_, [](AudioSource* s) {
        const bool silent = s->state_ == AudioSource::State::Stopped && s->oneShots_.empty();
        if (silent) s->sounding_ = false;
        return silent;
    });
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Sounding(AudioSource& source) {
    if (source.sounding_) return;
    source.sounding_ = true;
    sounding_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
    if (source.sounding_) std::erase(sounding_, &source);
    source.sounding_ = false;
}
