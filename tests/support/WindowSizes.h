#pragma once
// The window sizes a player uses, for layout checks that must hold at each of them.
#include <array>
#include <functional>
#include <string>
#include <vector>

class Scene;

struct WindowSize {
    int width, height;
};
/// The first is the size the tests run at otherwise.
inline constexpr std::array<WindowSize, 3> kWindowSizes{{{1280, 720}, {1920, 1080}, {1024, 768}}};

/// Lays the screen and its canvases out for `size`.
void UseWindow(WindowSize size);

/// Fails the test once for each line that `lines` gives at each window size, with `state` and the
/// size; the first size is in use again afterwards.
void ExpectNoLinesAtEverySize(const std::string& state,
                              const std::function<std::vector<std::string>()>& lines);
/// The same for LayoutCheck's problems with `scene`.
void ExpectCleanAtEverySize(Scene& scene, const std::string& state);
