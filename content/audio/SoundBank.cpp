/*
 * Builds every game sound by mixing sine partials and noise bursts in memory. Each row of the
 * recipe table ties a clip name and length to a builder function, and the bank's constructor turns
 * the rows into deferred clips. When samples are wanted, a clip's callback runs Made, which seeds
 * a noise source, calls the builder and fades the tail of a one-shot. Builders layer their parts
 * into a silent buffer and set the level last, since every added part can change the peak.
 */
#include "content/audio/SoundBank.h"

#include <algorithm>
#include <functional>

#include "content/audio/Synth.h"
#include "engine/core/Debug.h"

using namespace synth;

namespace {
// Every partial is a whole number of cycles over the loop, so the loop has no seam.
Buffer EngineLoop(float seconds, Noise&) {
    // The recipe's 0.4 s holds 22 cycles of 55 Hz and 11 of the 27.5 Hz pulse. A length of 0.5 s
    // would stop in mid-cycle and click at the seam.
    constexpr float kFundamental = 55.0f;
    Buffer b = Silence(seconds);
    const float harmonics[][2] = {{1, 1.0f}, {2, 0.6f}, {3, 0.45f}, {4, 0.25f}, {6, 0.15f}, {8, 0.08f}};
    for (auto [n, a] : harmonics) Add(b, Partial{kFundamental * n, 0.0f, a, 0.0f, 0.0f, 0.0f, 0.0f});
    Modulate(b, 27.5f, 0.35f);  // the firing pulse, two per turn of the crank
    Normalize(b, 0.8f);
    return b;
}

Buffer TyreSqueal(float seconds, Noise& noise) {
    // CloseLoop uses up the extra 0.05 s: 0.55 s is made and 0.5 s returned. The tones and the 6
    // Hz wobble fit whole cycles into the half second, so they meet in phase and the blend mainly
    // hides the jump in the noise.
    constexpr float kFade = 0.05f;
    Buffer b = Silence(seconds + kFade);
    for (auto [f, a] : {std::pair{880.0f, 0.5f}, {1322.0f, 0.3f}, {1762.0f, 0.2f}, {2650.0f, 0.1f}})
        Add(b, Partial{f, 0.0f, a});
    Modulate(b, 6.0f, 0.25f);
    Add(b, NoiseBurst{0.6f, 0.0f, 0.0f, 0.0f, 0.35f}, noise);
    CloseLoop(b, kFade);
    Normalize(b, 0.7f);
    return b;
}

Buffer HitThump(float seconds, Noise& noise) {
    Buffer b = Silence(seconds);
    Add(b, Partial{140.0f, 45.0f, 1.0f, 12.0f});
    Add(b, NoiseBurst{0.6f, 30.0f, 0.0f, 0.1f, 0.15f}, noise);
    Normalize(b, 0.9f);
    return b;
}

// Inharmonic partials ring like struck sheet metal.
Buffer HitClank(float seconds, Noise& noise) {
    Buffer b = Silence(seconds);
    for (auto [f, a, d] : {std::tuple{320.0f, 0.7f, 9.0f},
                           {857.0f, 0.5f, 12.0f},
                           {1430.0f, 0.35f, 16.0f},
                           {2213.0f, 0.2f, 22.0f}})
        Add(b, Partial{f, 0.0f, a, d});
    Add(b, NoiseBurst{0.5f, 60.0f, 0.0f, 0.05f, 0.6f}, noise);
    Normalize(b, 0.85f);
    return b;
}

Buffer HitCrunch(float seconds, Noise& noise) {
    Buffer b = Silence(seconds);
    // Five bursts 45 ms apart and 120 ms long, so neighbours overlap. Amplitude falls from 1.0 to
    // 0.4 while brightness alternates between 0.25 and 0.35; the last burst ends at 0.30 s, inside
    // the 0.4 s clip.
    for (int i = 0; i < 5; ++i)
        Add(b, NoiseBurst{1.0f - 0.15f * i, 25.0f, 0.045f * i, 0.12f, 0.25f + 0.1f * (i % 2)}, noise);
    Add(b, Partial{90.0f, 60.0f, 0.5f, 10.0f});
    Normalize(b, 0.9f);
    return b;
}

Buffer Coin(float seconds, Noise&) {
    Buffer b = Silence(seconds);
    Add(b, Partial{988.0f, 0.0f, 0.6f, 18.0f, 0.0f, 0.08f});
    Add(b, Partial{1319.0f, 0.0f, 0.6f, 9.0f, 0.07f});
    Add(b, Partial{2638.0f, 0.0f, 0.15f, 14.0f, 0.07f});
    Normalize(b, 0.7f);
    return b;
}

// The notes `step` seconds apart, each ringing on to the end.
Buffer Arpeggio(float seconds, std::initializer_list<float> notes, float step, float decay) {
    Buffer b = Silence(seconds);
    float t = 0.0f;
    for (float f : notes) {
        Add(b, Partial{f, 0.0f, 0.5f, decay, t});
        Add(b, Partial{2.0f * f, 0.0f, 0.12f, decay * 1.5f, t});
        t += step;
    }
    Normalize(b, 0.7f);
    return b;
}

// A struck bell: partials at the ratios of a small chime, the high ones dying first.
Buffer Chime(float seconds, float f) {
    Buffer b = Silence(seconds);
    // The top ratio limits the pitch: 988 Hz gives 8823 Hz, but f above about 2469 Hz would pass
    // half of kRate and alias.
    for (auto [ratio, a, d] :
         {std::tuple{1.0f, 0.6f, 4.0f}, {2.76f, 0.3f, 6.0f}, {5.4f, 0.15f, 9.0f}, {8.93f, 0.08f, 13.0f}})
        Add(b, Partial{f * ratio, 0.0f, a, d});
    Normalize(b, 0.7f);
    return b;
}

Buffer Click(float seconds, Noise& noise) {
    Buffer b = Silence(seconds);
    Add(b, NoiseBurst{0.5f, 250.0f, 0.0f, 0.01f, 0.9f}, noise);
    Add(b, Partial{2000.0f, 0.0f, 0.6f, 120.0f});
    Normalize(b, 0.6f);
    return b;
}

// The drawer's clunk, then the bell.
Buffer CashRegister(float seconds, Noise& noise) {
    Buffer b = Silence(seconds);
    Add(b, NoiseBurst{0.8f, 40.0f, 0.0f, 0.08f, 0.3f}, noise);
    Add(b, NoiseBurst{0.6f, 50.0f, 0.07f, 0.06f, 0.4f}, noise);
    Add(b, Partial{180.0f, 90.0f, 0.5f, 30.0f, 0.0f, 0.1f});
    for (auto [f, a, d] : {std::tuple{2093.0f, 0.5f, 5.0f}, {3136.0f, 0.35f, 6.0f}, {4186.0f, 0.15f, 9.0f}})
        Add(b, Partial{f, 0.0f, a, d, 0.12f});
    Normalize(b, 0.75f);
    return b;
}
struct Recipe {
    const char* name;
    float seconds;  // as played
    bool loops;     // a one-shot's tail fades out; a loop's ends meet
    std::function<Buffer(float, Noise&)> make;
};

Buffer Made(const Recipe& recipe, uint32_t seed) {
    Noise noise(seed);
    Buffer b = recipe.make(recipe.seconds, noise);
    // This comes after the builder has set the level. A loop is left alone, as a fade would leave
    // a gap at each repeat.
    if (!recipe.loops) FadeTail(b, 0.01f);
    return b;
}

std::vector<Recipe> Recipes() {
    return {
        {Sounds::kEngine, 0.4f, true, EngineLoop},
        {Sounds::kTyreSqueal, 0.5f, true, TyreSqueal},
        {Sounds::kHitThump, 0.35f, false, HitThump},
        {Sounds::kHitClank, 0.5f, false, HitClank},
        {Sounds::kHitCrunch, 0.4f, false, HitCrunch},
        {Sounds::kCoin, 0.35f, false, Coin},
        {Sounds::kDiamond, 0.5f, false,
         [](float s, Noise&) {
             return Arpeggio(s, {1568.0f, 2093.0f, 2637.0f, 3136.0f}, 0.05f, 10.0f);
         }},
        {Sounds::kCombo, 0.53f, false,
         [](float s, Noise&) {
             return Arpeggio(s, {523.0f, 659.0f, 784.0f, 1047.0f}, 0.07f, 8.0f);
         }},
        {Sounds::kStar1, 1.0f, false, [](float s, Noise&) { return Chime(s, 659.0f); }},
        {Sounds::kStar2, 1.0f, false, [](float s, Noise&) { return Chime(s, 831.0f); }},
        {Sounds::kStar3, 1.0f, false, [](float s, Noise&) { return Chime(s, 988.0f); }},
        {Sounds::kClick, 0.04f, false, Click},
        {Sounds::kCashRegister, 0.8f, false, CashRegister},
    };
}
}  // namespace

const SoundBank& SoundBank::Get() {
    static const SoundBank bank;
    return bank;
}

// Each clip draws its own noise, so it sounds the same whichever is made first.
SoundBank::SoundBank() {
    // Seeds follow the row order, so inserting a recipe changes the noise of those after it.
    uint32_t seed = 0x5eed;
    for (Recipe& recipe : Recipes()) {
        const int count = std::max(0, SampleCount(recipe.seconds));
        // The callback runs later, perhaps on the render-ahead thread, so it keeps its own copies
        // of the recipe and seed.
        clips_[recipe.name] =
            AudioClip::Deferred(recipe.name, count, kRate, [recipe, seed] { return Made(recipe, seed); });
        ++seed;
    }
}

// The thread is the last member and so is destroyed first, joining before clips_ goes. Its loop
// checks for no stop request, so destruction waits until the loop has run through.
SoundBank::~SoundBank() = default;

void SoundBank::RenderAhead() const {
    // Later calls start no second thread. The thread walks its own copy of the map, not the
    // member.
    std::call_once(aheadStarted_, [this] {
        ahead_ = std::jthread([clips = clips_] {
            for (const auto& [name, clip] : clips) clip->samples();
        });
    });
}

AudioClipPtr SoundBank::Clip(const std::string& name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Debug::LogError("Sound " + name + " is not in the sound bank");
    return nullptr;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    for (auto& [name, clip] : clips_) out.push_back(name);
    return out;
}
