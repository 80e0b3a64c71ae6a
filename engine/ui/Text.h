/*
 * Holds a label's string and style, and turns off raycastTarget so that a press goes through to
 * what lies beneath.
 */
#pragma once
/// A text label.
#include <string>

#include "engine/ui/Graphic.h"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    Text() { raycastTarget = false; }
};
