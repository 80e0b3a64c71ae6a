#pragma once
// A small lit scene that shows what the renderer draws: a shadowed ground, low-poly props, a
// car lapping a ring with tyre smoke and skid marks, sparks, a gem on the overlay layer "Top",
// and a UI with texts, a gauge, a slider (the sun's height) and two buttons (bloom, shadows).
inline constexpr const char* kShowcaseScene = "showcase";
inline constexpr int kShowcaseBuildIndex = 90;

void RegisterShowcaseScene();
