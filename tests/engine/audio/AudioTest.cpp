/*
 * Plays clips through an audio source and checks both what the source reports and what the device
 * was told. The fixture hands a null backend to the audio system and keeps a raw pointer to it, so
 * voices, gains and pause flags can be read back after stepped frames. Its clips hold a constant
 * value at 8000 samples a second, which makes their end times easy to work out. The last test
 * builds its own world on an OpenAL device instead, then a headless system, to show that a real
 * device makes a deferred clip's samples.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

namespace {
AudioClipPtr Tone(float seconds) {
    return AudioClip::Create("tone", std::vector<float>(static_cast<size_t>(seconds * 8000), 0.25f), 8000);
}

class AudioTest : public WorldFixture {
protected:
    AudioTest() {
        auto b = std::make_unique<NullAudioBackend>();
        // Taken before the move: the system in the world owns the backend from then on, and this
        // pointer only looks at it.
        backend = b.get();
        world.AddSystem(std::make_unique<AudioSystem>(std::move(b)));
        Load([this](Scene& s) {
            source = &s.Create("Speaker").AddComponent<AudioSource>();
            // Keeps the source silent until a test calls Play, so that test's first sound is voice
            // 1.
            source->playOnAwake = false;
        });
    }

    NullAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, AClipStopsAfterItsLengthOverThePitchUnlessItLoops) {
    struct Case {
        float length, pitch;
        bool loop;
        // A negative stoppedAt marks the loop, which must still play after 3 s, six times its
        // clip's length.
        float playingAt, stoppedAt;  // seconds of real time after Play
    };
    // The end comes at length / pitch: 0.5 / 2 = 0.25 s and 1 / 0.5 = 2 s. Each playingAt of a
    // clip that ends is one 0.05 s step earlier.
    for (Case c : {Case{0.5f, 1.0f, false, 0.45f, 0.5f}, Case{0.5f, 2.0f, false, 0.2f, 0.25f},
                   Case{1.0f, 0.5f, false, 1.95f, 2.0f}, Case{0.5f, 1.0f, true, 3.0f, -1.0f}}) {
        source->clip = Tone(c.length);
        source->pitch = c.pitch;
        source->loop = c.loop;
        Time::timeScale = 0.0f;  // sound runs on real time, also in a paused game
        source->Play();
        ASSERT_TRUE(source->isPlaying());
        StepSeconds(c.playingAt, 0.05f);
        EXPECT_TRUE(source->isPlaying()) << c.length << " at pitch " << c.pitch;
        if (c.stoppedAt > 0.0f) {
            StepSeconds(c.stoppedAt - c.playingAt, 0.05f);
            EXPECT_FALSE(source->isPlaying()) << c.length << " at pitch " << c.pitch;
            EXPECT_EQ(backend->voiceCount(), 0);
        } else {
            EXPECT_EQ(backend->voiceCount(), 1);
        }
        // The looping case is still playing here, and the time scale is shared by the whole
        // process.
        source->Stop();
        Time::timeScale = 1.0f;
    }
}

TEST_F(AudioTest, PauseHoldsThePlaceAndStopForgetsIt) {
    source->clip = Tone(1.0f);
    source->Play();
    StepSeconds(0.4f, 0.1f);
    source->Pause();
    StepSeconds(2.0f, 0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
    EXPECT_TRUE(backend->voice(1)->paused);
    source->UnPause();
    // The 2 s spent paused do not count: 0.4 + 0.5 = 0.9 s is still inside the 1 s clip, and the
    // next 0.1 s reaches its end.
    StepSeconds(0.5f, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.1f, 0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(backend->voiceCount(), 0);
}

TEST_F(AudioTest, VolumeAndPitchReachTheDeviceEveryFrame) {
    source->clip = Tone(1.0f);
    source->loop = true;
    source->Play();
    // Set after Play and with no further call on the source, so only the next frame can carry them
    // to the voice.
    source->volume = 1.7f;
    source->pitch = 1.3f;
    Step();
    const auto* v = backend->voice(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->params.gain, 1.0f);  // clamped
    EXPECT_EQ(v->params.pitch, 1.3f);
    EXPECT_TRUE(v->params.loop);
    source->mute = true;
    Step();
    EXPECT_EQ(backend->voice(1)->params.gain, 0.0f);
}

TEST_F(AudioTest, TheListenerVolumeScalesEverythingAndStaysInRange) {
    // Values outside 0 to 1 are clamped, 3 to 1 and -1 to 0. The last pair leaves the shared
    // volume at 1.
    for (auto [set, heard] :
         {std::pair{0.0f, 0.0f}, {0.4f, 0.4f}, {3.0f, 1.0f}, {-1.0f, 0.0f}, {1.0f, 1.0f}}) {
        AudioListener::volume = set;
        Step();
        EXPECT_EQ(backend->listenerGain(), heard) << set;
    }
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndEnableStartsPlayOnAwake) {
    source->clip = Tone(1.0f);
    source->loop = true;
    source->playOnAwake = true;
    // A one-shot has its own voice and ignores the source's loop flag: it is gone after 0.25 s,
    // and isPlaying speaks only for the main clip.
    source->PlayOneShot(Tone(0.2f), 0.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 1);
    EXPECT_EQ(backend->voice(1)->params.gain, 0.5f);
    StepSeconds(0.25f);
    EXPECT_EQ(source->oneShotCount(), 0);

    // playOnAwake was set after the scene loaded, so it takes effect at this enable.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->voiceCount(), 0);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioTest, ADeferredClipPlaysItsLengthWithoutBeingMadeAndIsMadeOnceFittedToIt) {
    std::atomic<int> made = 0;
    // The declared 4000 samples at 8000 a second give the length before anything is made. The
    // maker returns 5000, and readers must see them cut to 4000.
    auto clip = AudioClip::Deferred("late", 4000, 8000, [&made] {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // readers meet while it is made
        return std::vector<float>(5000, 0.5f);
    });
    EXPECT_EQ(clip->length(), 0.5f);
    source->clip = clip;
    source->Play();
    StepSeconds(0.45f, 0.05f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.05f, 0.05f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(made, 0) << "the null device needs no samples";

    std::vector<std::jthread> readers;
    for (int i = 0; i < 4; ++i) readers.emplace_back([&clip] { EXPECT_EQ(clip->samples().size(), 4000u); });
    // Destroying a jthread joins it, so all four reads are over before the count is checked.
    readers.clear();
    EXPECT_EQ(made, 1);
    // Two samples for a declared four: the rest is filled with silence.
    auto shorter = AudioClip::Deferred("short", 4, 8000, [] { return std::vector<float>{0.5f, 0.5f}; });
    EXPECT_EQ(shorter->samples(), (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f}));
}

TEST(AudioDevice, OpenAlPlaysOnTheNullDriverAndAHeadlessSystemTouchesNoDevice) {
    LogCapture log;
    Debug::SetConsoleEnabled(false);
    // The final 0 keeps a driver that the environment already names.
    setenv("ALSOFT_DRIVERS", "null", 0);  // before the first ALC call of this process
    {
        World world;
        auto& audio = world.AddSystem(AudioSystem::CreateWithDevice());
        EXPECT_EQ(audio.backend().name().rfind("OpenAL", 0), 0u) << audio.backend().name();
        int made = 0;
        world.LoadSceneNow("Device", [&made](Scene& s) {
            auto& src = s.Create("Speaker").AddComponent<AudioSource>();
            src.clip = AudioClip::Deferred("tone", 800, 8000, [&made] {
                ++made;
                return std::vector<float>(800, 0.25f);
            });
        });
        // Nothing calls Play here: the source starts by itself as the scene loads.
        auto* src = FindObjectOfType<AudioSource>();
        ASSERT_TRUE(src->isPlaying());
        EXPECT_EQ(made, 1) << "a device plays the samples themselves";
        // Ten frames of 0.02 s make 0.2 s, twice the clip's 800 / 8000 = 0.1 s.
        for (int i = 0; i < 10; ++i) world.Frame(0.02f);
        EXPECT_FALSE(src->isPlaying());
    }
    auto headless = AudioSystem::CreateHeadless();
    EXPECT_EQ(headless->backend().name(), "null");
    EXPECT_FALSE(log.Contains("Audio"));
    Debug::SetConsoleEnabled(true);
}
}  // namespace
