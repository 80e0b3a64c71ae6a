/*
 * Resets the shared input state once, then advances it by unscaled time.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

InputSystem::InputSystem() {
    Input::state().Reset();
}

void InputSystem::BeginFrame() {
    Input::state().Advance(Time::unscaledDeltaTime);
}
