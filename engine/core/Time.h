#pragma once
/// Frame timing, written by the world at the start of each frame and of each fixed step.
/// Inside FixedUpdate, `deltaTime` reads the fixed step and `time` the fixed-step time.
/// Game-time values follow `timeScale`; the unscaled ones and `realtimeSinceStartup` do not.
/// In headless runs and tests all of them advance by the fixed frame time, so runs repeat exactly.
class Time {
public:
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    /// Longest game-time step one frame may take (stops the fixed-step loop spiralling).
    static inline float maximumDeltaTime = 1.0f / 3.0f;

    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline double time = 0.0;
    static inline double fixedTime = 0.0;
    static inline double unscaledTime = 0.0;
    static inline double realtimeSinceStartup = 0.0;
    static inline long long frameCount = 0;
    static inline bool inFixedTimeStep = false;

    /// Back to the values of a fresh start; the world calls this when it is created.
    static void Reset();
};
