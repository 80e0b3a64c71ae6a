/*
 * Turns voice ids into OpenAL sources and clips into OpenAL buffers. OpenOpenAlBackend loads the
 * library, opens the default device and makes a context current, then hands both to the backend,
 * which closes them when destroyed. Start creates a source over the clip's cached buffer and
 * returns an id; Update, SetPaused and Stop look the source up by that id and ignore one they do
 * not know. Sources live until Stop, buffers until the backend goes.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/audio/OpenAlLibrary.h"
#include "engine/platform/LazyLibrary.h"
#include "engine/util/QuietStderr.h"

namespace {
// OpenAL needs a positive pitch and resamples no further than this.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

class OpenAlBackend final : public AudioBackend {
public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    // The order matters: AL calls need the current context, a buffer cannot be deleted while a
    // source uses it, and a context must not be current when it is destroyed.
    ~OpenAlBackend() override {
        for (auto& [id, source] : voices_) alDeleteSources(1, &source);
        for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::string name() const override {
        const ALCchar* n = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        return std::string("OpenAL device ") + (n ? n : "default");
    }

    VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) override {
        ALuint source = 0;
        // Clears an older error, so the check below speaks for alGenSources alone.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: this sound stays silent
        alSourcei(source, AL_BUFFER, static_cast<ALint>(Buffer(clip)));
        // A position of zero relative to the listener keeps the sound centred and unaffected by
        // distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        Apply(source, params);
        alSourcePlay(source);
        voices_[next_] = source;
        return next_++;
    }

    void Update(VoiceId voice, const VoiceParams& params) override {
        if (auto it = voices_.find(voice); it != voices_.end()) Apply(it->second, params);
    }

    void SetPaused(VoiceId voice, bool paused) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        if (paused) {
            alSourcePause(it->second);
        } else {
            // Resumes a paused source where it was; one that is playing would start over from the
            // beginning, so this is for paused voices only.
            alSourcePlay(it->second);
        }
    }

    void Stop(VoiceId voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        alSourceStop(it->second);
        alDeleteSources(1, &it->second);
        voices_.erase(it);
    }

    void SetListenerGain(float gain) override { alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f)); }

private:
    struct BufferEntry {
        AudioClipPtr clip;  // held so the address cannot be reused by another clip
        ALuint buffer;
    };

    static void Apply(ALuint source, const VoiceParams& p) {
        alSourcef(source, AL_GAIN, std::clamp(p.gain, 0.0f, 1.0f));
        // Pitch 0 is sent as 0.01 and 12 as 8.
        alSourcef(source, AL_PITCH, std::clamp(p.pitch, kMinPitch, kMaxPitch));
        alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    }

    // The first use of a clip converts and uploads it, which for a deferred clip also makes its
    // samples; later voices share the buffer.
    ALuint Buffer(const AudioClipPtr& clip) {
        if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.buffer;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        std::vector<int16_t> pcm = clip->ToInt16();
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     clip->frequency());
        buffers_[clip.get()] = {clip, buffer};
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<const AudioClip*, BufferEntry> buffers_;
    std::map<VoiceId, ALuint> voices_;
    VoiceId next_ = 1;
};
}  // namespace

std::unique_ptr<AudioBackend> OpenOpenAlBackend(std::string* error) {
    if (!OpenAlLibrary().Open()) {
        if (error) *error = "OpenAL cannot be loaded (" + OpenAlLibrary().error() + ")";
        return nullptr;
    }
    // On a machine without sound OpenAL Soft and the ALSA library under it print their own error
    // lines; the game says it in one line of its own. A player who asks for OpenAL's log
    // (ALSOFT_LOGLEVEL) gets all of them.
    std::optional<QuietStderr> quiet;
    // Held until the function returns, so it covers both opening the device and making the
    // context.
    if (!std::getenv("ALSOFT_LOGLEVEL")) quiet.emplace();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        if (error) *error = "no audio device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        if (error) *error = "the audio device has no usable context";
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context);
}
