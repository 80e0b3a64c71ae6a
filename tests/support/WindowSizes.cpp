/*
 * Puts the process-wide screen and canvas size through each entry of kWindowSizes and turns every
 * line a layout check returns into a test failure. The check is called again after each resize, so
 * it sees the layout for that size.
 */
#include "support/WindowSizes.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/LayoutCheck.h"

void UseWindow(WindowSize size) {
    Screen::width = size.width;
    Screen::height = size.height;
    Canvas::screenSize = Canvas::SizeFor(size.width, size.height);
}

void ExpectNoLinesAtEverySize(const std::string& state,
                              const std::function<std::vector<std::string>()>& lines) {
    for (WindowSize size : kWindowSizes) {
        UseWindow(size);
        for (const std::string& line : lines())
            ADD_FAILURE() << state << " at " << size.width << "x" << size.height << ": " << line;
    }
    // The sizes are static and would otherwise stay at the last entry for whatever runs next.
    UseWindow(kWindowSizes[0]);
}

void ExpectCleanAtEverySize(Scene& scene, const std::string& state) {
    ExpectNoLinesAtEverySize(state, [&scene] { return LayoutCheck(scene).Problems(); });
}
