#pragma once
/// A label's lines as the UI pass lays them out (typeface, size, wrapping, anchor), for code
/// that checks a layout without drawing it. Needs no GL context. Main thread only.
#include "engine/ui/RectTransform.h"

class Text;

/// The box `text`'s lines fill when drawn in `rect`, in canvas units, y up: pen advance wide,
/// ascent to descent high. A point at the rect's centre where the UI font cannot be loaded.
Rect TextExtent(const Text& text, const Rect& rect);
