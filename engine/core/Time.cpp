/*
 * Puts the shared clock back so a new world inherits no earlier time.
 */
#include "engine/core/Time.h"

void Time::Reset() {
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    deltaTime = unscaledDeltaTime = 0.0f;
    time = fixedTime = unscaledTime = realtimeSinceStartup = 0.0;
    frameCount = 0;
    inFixedTimeStep = false;
}
