#include "content/audio/SoundBank.h"

#include "content/audio/Synth.h"
#include "engine/core/Debug.h"

using namespace synth;

namespace {
// Every partial is a whole number of cycles over the loop, so the loop has no seam.
Buffer EngineLoop() {
    constexpr float kLength = 0.4f, kFundamental = 55.0f;
    Buffer b = Silence(kLength);
    const float harmonics[][2] = {{1, 1.0f}, {2, 0.6f}, {3, 0.45f}, {4, 0.25f}, {6, 0.15f}, {8, 0.08f}};
    for (auto [n, a] : harmonics) Add(b, Partial{kFundamental * n, 0.0f, a, 0.0f, 0.0f, 0.0f, 0.0f});
    Modulate(b, 27.5f, 0.35f);  // the firing pulse, two per turn of the crank
    Normalize(b, 0.8f);
    return b;
}

Buffer TyreSqueal(Noise& noise) {
    constexpr float kLength = 0.5f, kFade = 0.05f;
    Buffer b = Silence(kLength + kFade);
    for (auto [f, a] : {std::pair{880.0f, 0.5f}, {1322.0f, 0.3f}, {1762.0f, 0.2f}, {2650.0f, 0.1f}})
        Add(b, Partial{f, 0.0f, a});
    Modulate(b, 6.0f, 0.25f);
    Add(b, NoiseBurst{0.6f, 0.0f, 0.0f, 0.0f, 0.35f}, noise);
    CloseLoop(b, kFade);
    Normalize(b, 0.7f);
    return b;
}

Buffer HitThump(Noise& noise) {
    Buffer b = Silence(0.35f);
    Add(b, Partial{140.0f, 45.0f, 1.0f, 12.0f});
    Add(b, NoiseBurst{0.6f, 30.0f, 0.0f, 0.1f, 0.15f}, noise);
    Normalize(b, 0.9f);
    return b;
}

// Inharmonic partials ring like struck sheet metal.
Buffer HitClank(Noise& noise) {
    Buffer b = Silence(0.5f);
    for (auto [f, a, d] : {std::tuple{320.0f, 0.7f, 9.0f},
                           {857.0f, 0.5f, 12.0f},
                           {1430.0f, 0.35f, 16.0f},
                           {2213.0f, 0.2f, 22.0f}})
        Add(b, Partial{f, 0.0f, a, d});
    Add(b, NoiseBurst{0.5f, 60.0f, 0.0f, 0.05f, 0.6f}, noise);
    Normalize(b, 0.85f);
    return b;
}

Buffer HitCrunch(Noise& noise) {
    Buffer b = Silence(0.4f);
    for (int i = 0; i < 5; ++i)
        Add(b, NoiseBurst{1.0f - 0.15f * i, 25.0f, 0.045f * i, 0.12f, 0.25f + 0.1f * (i % 2)}, noise);
    Add(b, Partial{90.0f, 60.0f, 0.5f, 10.0f});
    Normalize(b, 0.9f);
    return b;
}

Buffer Coin() {
    Buffer b = Silence(0.35f);
    Add(b, Partial{988.0f, 0.0f, 0.6f, 18.0f, 0.0f, 0.08f});
    Add(b, Partial{1319.0f, 0.0f, 0.6f, 9.0f, 0.07f});
    Add(b, Partial{2638.0f, 0.0f, 0.15f, 14.0f, 0.07f});
    Normalize(b, 0.7f);
    return b;
}

Buffer Arpeggio(std::initializer_list<float> notes, float step, float tail, float decay) {
    Buffer b = Silence(step * static_cast<float>(notes.size()) + tail);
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
Buffer Chime(float f) {
    Buffer b = Silence(1.0f);
    for (auto [ratio, a, d] :
         {std::tuple{1.0f, 0.6f, 4.0f}, {2.76f, 0.3f, 6.0f}, {5.4f, 0.15f, 9.0f}, {8.93f, 0.08f, 13.0f}})
        Add(b, Partial{f * ratio, 0.0f, a, d});
    Normalize(b, 0.7f);
    return b;
}

Buffer Click(Noise& noise) {
    Buffer b = Silence(0.04f);
    Add(b, NoiseBurst{0.5f, 250.0f, 0.0f, 0.01f, 0.9f}, noise);
    Add(b, Partial{2000.0f, 0.0f, 0.6f, 120.0f});
    Normalize(b, 0.6f);
    return b;
}

// The drawer's clunk, then the bell.
Buffer CashRegister(Noise& noise) {
    Buffer b = Silence(0.8f);
    Add(b, NoiseBurst{0.8f, 40.0f, 0.0f, 0.08f, 0.3f}, noise);
    Add(b, NoiseBurst{0.6f, 50.0f, 0.07f, 0.06f, 0.4f}, noise);
    Add(b, Partial{180.0f, 90.0f, 0.5f, 30.0f, 0.0f, 0.1f});
    for (auto [f, a, d] : {std::tuple{2093.0f, 0.5f, 5.0f}, {3136.0f, 0.35f, 6.0f}, {4186.0f, 0.15f, 9.0f}})
        Add(b, Partial{f, 0.0f, a, d, 0.12f});
    Normalize(b, 0.75f);
    return b;
}
}  // namespace

const SoundBank& SoundBank::Get() {
    static const SoundBank bank = Synthesize();
    return bank;
}

SoundBank SoundBank::Synthesize() {
    Noise noise(0x5eed);
    SoundBank bank;
    auto loop = [&bank](const char* name, Buffer b) {
        bank.clips_[name] = AudioClip::Create(name, std::move(b), kRate);
    };
    auto put = [&loop](const char* name, Buffer b) {
        FadeTail(b, 0.01f);
        loop(name, std::move(b));
    };
    loop(Sounds::kEngine, EngineLoop());
    loop(Sounds::kTyreSqueal, TyreSqueal(noise));
    put(Sounds::kHitThump, HitThump(noise));
    put(Sounds::kHitClank, HitClank(noise));
    put(Sounds::kHitCrunch, HitCrunch(noise));
    put(Sounds::kCoin, Coin());
    put(Sounds::kDiamond, Arpeggio({1568.0f, 2093.0f, 2637.0f, 3136.0f}, 0.05f, 0.3f, 10.0f));
    put(Sounds::kCombo, Arpeggio({523.0f, 659.0f, 784.0f, 1047.0f}, 0.07f, 0.25f, 8.0f));
    put(Sounds::kStar1, Chime(659.0f));
    put(Sounds::kStar2, Chime(831.0f));
    put(Sounds::kStar3, Chime(988.0f));
    put(Sounds::kClick, Click(noise));
    put(Sounds::kCashRegister, CashRegister(noise));
    return bank;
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
