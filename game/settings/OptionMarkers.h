#pragma once
// Every option button of a settings group has a child, its marker, that shows while the button's
// option is the current one.
#include <initializer_list>

#include "engine/core/Object.h"

class Button;

namespace OptionMarkers {
/// The marker's child index on most option buttons.
inline constexpr int kMarkerChild = 1;

/// Shows or hides the marker of `button`; an unset button or a missing child is left alone.
void Show(const Ref<Button>& button, bool shown, int childIndex = kMarkerChild);
/// Shows the marker of `chosen` and hides those of `others`.
void Select(const Ref<Button>& chosen, std::initializer_list<Ref<Button>> others);
}  // namespace OptionMarkers
