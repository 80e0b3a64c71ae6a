#pragma once
// Keeps other buttons reacting only while a source button does, so a second way to the same
// action is off whenever the first one is.
#include <vector>

#include "engine/core/Behaviour.h"

class Button;

class InteractableLink : public Behaviour {
public:
    Ref<Button> source;
    std::vector<Ref<Button>> followers;

protected:
    // Late, so it sees what this frame's updates and routines made of the source.
    void LateUpdate() override;
};
