#pragma once
// Showing and filling the run's scene-set panels, labels, sliders and sounds; a scene may leave
// any of them out.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace RunUi {
inline void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void Show(const Ref<Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}
inline void Write(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}
inline void SetValue(const Ref<Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}
inline void Play(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}
}  // namespace RunUi
