/*
 * Turns a stored fraction into a screen resolution. SetUp has to run before LoadSaves, because it
 * fills originalWidth and originalHeight, which ApplyResolution multiplies by pixle. A slider move
 * changes pixle, the label and the stored value, while the resolution changes only in LoadSaves
 * and AdjustResolutionSet.
 */
#include "game/settings/PixleSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"

namespace {
constexpr const char* kWidthKey = "originalWidth";
constexpr const char* kHeightKey = "originalHeight";
constexpr float kDefaultScale = 0.75f;
constexpr float kMinScale = 0.2f;
constexpr float kMaxScale = 1.0f;

// A size stored under another kind, or as zero or less, is as good as none.
bool HasRecordedSize() {
    return Prefs::GetInt(kWidthKey, 0) > 0 && Prefs::GetInt(kHeightKey, 0) > 0;
}
}  // namespace

void PixleSettings::SetUp() {
    // Recorded only while no usable size is stored, so that the scale keeps one base: 0.75 of 1920
    // is 1440, but taken again of 1440 it would be 1080.
    if (!HasRecordedSize()) {
        Prefs::SetInt(kWidthKey, Screen::currentResolution.width);
        Prefs::SetInt(kHeightKey, Screen::currentResolution.height);
        Prefs::Save();
    }
    originalWidth = Prefs::GetInt(kWidthKey, 0);
    originalHeight = Prefs::GetInt(kHeightKey, 0);
    // The raw this does not keep the record alive, so the handler tests its own copy of owner
    // before touching it.
    if (PixleSlider)
        PixleSlider->onValueChanged.AddListener([this, life = owner](float scale) {
            if (life) AdjustResolutioSlider(scale);
        });
}

void PixleSettings::LoadSaves() {
    float stored = Prefs::GetFloat(saveKey, kDefaultScale);
    // Checked before the clamp, which would let a NaN through because comparisons with NaN are
    // false.
    if (!std::isfinite(stored)) {
        Debug::LogWarning("The stored render scale is not a number; using " + Format::General(kDefaultScale));
        stored = kDefaultScale;
    }
    pixle = std::clamp(stored, kMinScale, kMaxScale);
    if (PixleSlider) PixleSlider->SetValue(pixle);
    ShowScale();
    ApplyResolution();
    // Last, so that a pending mark raised by the slider's listener during SetValue does not stay.
    ShowPending(false);
}

void PixleSettings::AdjustResolutioSlider(float scale) {
    pixle = PixleSlider ? PixleSlider->value() : scale;
    ShowScale();
    Prefs::SetFloat(saveKey, scale);
    Prefs::Save();
    ShowPending(true);
}

void PixleSettings::AdjustResolutionSet() {
    ApplyResolution();
    Prefs::Save();
    ShowPending(false);
    if (PromtForRestart) PromtForRestart->SetActive(true);
}

void PixleSettings::ShowScale() {
    if (Pixletxt) Pixletxt->text = Format::Number(pixle * 100.0f, "0") + "%";
}

void PixleSettings::ApplyResolution() const {
    // The casts drop the fraction: 0.75 of 1366 is 1024.5 and becomes 1024.
    Screen::SetResolution(static_cast<int>(pixle * static_cast<float>(originalWidth)),
                          static_cast<int>(pixle * static_cast<float>(originalHeight)));
}

// Child 1 of the child 2 of the slider's parent.
void PixleSettings::ShowPending(bool shown) const {
    if (!PixleSlider) return;
    const GameObject* row = PixleSlider->gameObject().parentObject();
    if (!row || row->childCount() <= 2) return;
    const GameObject* holder = row->GetChild(2);
    if (holder->childCount() > 1) holder->GetChild(1)->SetActive(shown);
}
