#pragma once
// The look shared by the run's HUD and panels: colours, and the few composite widgets they
// repeat (a modal card, a bar slider, a plate behind a group).
#include <string>

#include "content/kit/UiBuilder.h"
#include "engine/math/Color.h"

class Image;
class Slider;

namespace HudStyle {
inline constexpr Color kPlate = Color::Hex(0x0d1520, 0.62f);
inline constexpr Color kPanel = Color::Hex(0x111b27, 0.94f);
inline constexpr Color kTrack = Color::Hex(0xffffff, 0.16f);
inline constexpr Color kMoney = Color::Hex(0x7ee08a);
inline constexpr Color kDiamond = Color::Hex(0x7fd4ff);
inline constexpr Color kStar = Color::Hex(0xffc531);
inline constexpr Color kWarning = Color::Hex(0xff5a4f);
inline constexpr Color kBoost = Color::Hex(0x38b6ff);
inline constexpr Color kGo = Color::Hex(0x2f9e57);
inline constexpr Color kNeutral = Color::Hex(0x3b4b5e);
inline constexpr Color kAdvert = Color::Hex(0xd98a1c);

/// The width of the run's modal cards (pause, results, bag offer), which the HUD keeps clear of.
inline constexpr float kCardWidth = 700.0f;

/// A modal card's title, and the row it takes with the room around it.
inline constexpr float kTitleHeight = 56.0f;
inline constexpr float kTitleRow = 14.0f + kTitleHeight + 14.0f;

/// A modal panel, closed at first: a dim over the whole screen that takes the pointer from what
/// lies under it, and on it a card of `size` (child 0 of the panel) whose top edge is `top` above
/// the screen's centre, so it keeps its place on every window shape, with its title.
UiNode Modal(UiNode& canvas, const std::string& name, Vector2 size, float top, const std::string& title,
             Color titleColor);
/// The card of a panel made by Modal.
UiNode CardOf(const UiNode& panel);

/// An empty horizontal fill on a rounded track, round at both ends; set its fillAmount.
Image& FillBar(UiNode node, Color fill);
/// A horizontal bar from `min` to `max` on a rounded track; `segments` > 1 draws dividers.
Slider& Bar(UiNode node, Color fill, float min, float max, int segments = 1);
/// A rounded translucent plate (the node's own image).
Image& Plate(UiNode& node, float radius = 16.0f);
}  // namespace HudStyle
