#pragma once
// The render scale: the share of the display's size that the scene renders at. The slider stores
// its value at once; the apply button puts it into effect (the next start applies it anyway).
#include <string>

#include "engine/core/Object.h"

class Behaviour;
class GameObject;
class Slider;
class Text;

class PixleSettings {
public:
    Ref<Slider> PixleSlider;
    /// The scale as a percentage.
    Ref<Text> Pixletxt;
    /// Shown after applying, when the scene has one.
    Ref<GameObject> PromtForRestart;
    std::string saveKey = "_pixle1_save";
    /// The display's size recorded at the very first start; every scale is taken of it.
    int originalWidth = 0;
    int originalHeight = 0;
    float pixle = 1.0f;
    /// The component holding this record, set by it before SetUp; the slider's handler does
    /// nothing once it is gone.
    Ref<Behaviour> owner;

    /// Records the display's size once, reads it back and listens to the slider.
    void SetUp();
    /// Applies the stored scale (0.75 when none), kept within 0.2 to 1.
    void LoadSaves();
    /// The slider moved: shows and stores the scale, marks it pending.
    void AdjustResolutioSlider(float scale);
    /// The apply button: puts the scale into effect.
    void AdjustResolutionSet();

private:
    void ShowScale();
    void ApplyResolution() const;
    void ShowPending(bool shown) const;
};
