/*
 * Keeps started voices in a map by id; no voice ends by itself, it stays until Stop erases it.
 */
#include "engine/audio/NullAudioBackend.h"

VoiceId NullAudioBackend::Start(const AudioClipPtr& clip, const VoiceParams& params) {
    voices_[next_] = {clip, params, false};
    return next_++;
}

void NullAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

// The pointer holds until that voice is stopped; starting others does not move it.
const NullAudioBackend::Voice* NullAudioBackend::voice(VoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() ? &it->second : nullptr;
}
