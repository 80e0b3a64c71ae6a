#pragma once
/// Something the UI draws: a colour and whether it takes the pointer.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    /// Whether the pointer can hit it (hit-testing walks graphics in reverse draw order).
    bool raycastTarget = true;
};
