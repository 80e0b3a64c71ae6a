/*
 * Defines the AL and ALC functions that the backend calls, under the names the AL headers declare,
 * each passing its arguments on to a library opened at run time. The backend's code can so be
 * written as if it were linked to OpenAL. OpenOpenAlBackend opens the library first, and a failure
 * there ends the attempt before any device call.
 */
#include "engine/audio/OpenAlLibrary.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/platform/LazyLibrary.h"

// Built on the first call and the same object from then on, so the error() read after a failed
// Open belongs to that attempt.
LazyLibrary& OpenAlLibrary() {
    static LazyLibrary library("libopenal.so.1");
    return library;
}

// Each entry gives the return type, name, parameters, arguments and, last, the result when the
// library is absent. Those results mean failure to the caller: a null device, ALC_FALSE, or
// AL_INVALID_OPERATION, on which Start gives up the voice. Signatures have to match the AL
// headers.
SIDESLIP_FORWARD(OpenAlLibrary(), ALCdevice*, alcOpenDevice, (const ALCchar* name), (name), nullptr)
SIDESLIP_FORWARD(OpenAlLibrary(), ALCboolean, alcCloseDevice, (ALCdevice * device), (device), ALC_FALSE)
SIDESLIP_FORWARD(OpenAlLibrary(), ALCcontext*, alcCreateContext,
                 (ALCdevice * device, const ALCint* attributes), (device, attributes), nullptr)
SIDESLIP_FORWARD(OpenAlLibrary(), void, alcDestroyContext, (ALCcontext * context), (context), void())
SIDESLIP_FORWARD(OpenAlLibrary(), ALCboolean, alcMakeContextCurrent, (ALCcontext * context), (context),
                 ALC_FALSE)
SIDESLIP_FORWARD(OpenAlLibrary(), const ALCchar*, alcGetString, (ALCdevice * device, ALCenum param),
                 (device, param), nullptr)

SIDESLIP_FORWARD(OpenAlLibrary(), ALenum, alGetError, (void), (), AL_INVALID_OPERATION)
SIDESLIP_FORWARD(OpenAlLibrary(), void, alListenerf, (ALenum param, ALfloat value), (param, value), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alGenBuffers, (ALsizei n, ALuint* buffers), (n, buffers), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alDeleteBuffers, (ALsizei n, const ALuint* buffers), (n, buffers),
                 void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alBufferData,
                 (ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei frequency),
                 (buffer, format, data, size, frequency), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alGenSources, (ALsizei n, ALuint* sources), (n, sources), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alDeleteSources, (ALsizei n, const ALuint* sources), (n, sources),
                 void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alSourcef, (ALuint source, ALenum param, ALfloat value),
                 (source, param, value), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alSource3f,
                 (ALuint source, ALenum param, ALfloat value1, ALfloat value2, ALfloat value3),
                 (source, param, value1, value2, value3), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alSourcei, (ALuint source, ALenum param, ALint value),
                 (source, param, value), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alSourcePlay, (ALuint source), (source), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alSourcePause, (ALuint source), (source), void())
SIDESLIP_FORWARD(OpenAlLibrary(), void, alSourceStop, (ALuint source), (source), void())
