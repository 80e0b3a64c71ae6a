// Window events reach the application and the behaviours: quit, focus, pause (once per
// change), and F11 toggling full screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/EventPump.h"
#include "engine/backend/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "support/WorldFixture.h"

namespace {
// Writes down each callback in order of arrival, so one comparison checks the order and that
// nothing came twice.
class Listener : public Behaviour {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
};

class EventPumpTest : public WorldFixture {
protected:
    std::shared_ptr<Window> window;
    Listener* listener = nullptr;

    void SetUp() override {
        WindowOptions o;
        o.offscreen = true;
        o.width = 64;
        o.height = 64;
        std::string error;
        window = Window::Open(o, &error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the window without checking it.
        ASSERT_TRUE(window) << error;
        Load([&](Scene& s) { listener = &s.Create("Listener").AddComponent<Listener>(); });
    }
    // Hands the event straight to the handler, past SDL's queue, so nothing else waiting there can
    // mix in.
    void Send(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        EventPump::Handle(world, *window, e);
    }
};

TEST_F(EventPumpTest, FocusAndPauseReachBehavioursOncePerChange) {
    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    Send(SDL_WINDOWEVENT_MINIMIZED);
    // Already paused by the first one, so this must add nothing: the expected list has a single
    // "pause" before "resume".
    Send(SDL_WINDOWEVENT_MINIMIZED);
    Send(SDL_WINDOWEVENT_RESTORED);
    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event bg{};
    // Going to the background pauses and coming back resumes, just as minimising and restoring do,
    // but with no focus change.
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    EventPump::Handle(world, *window, bg);
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    EventPump::Handle(world, *window, bg);
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause", "resume"}));
}

TEST_F(EventPumpTest, QuitEventsAndF11GoThroughThePump) {
    Application::quitRequested = false;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    bool wasFull = Screen::fullScreen;
    // One call must drain the queue: the key was pushed before the quit, and the effects of both
    // are checked below.
    EventPump::Pump(world, *window);
    EXPECT_TRUE(Application::quitRequested);
    EXPECT_NE(Screen::fullScreen, wasFull);
    // Both flags are static and would otherwise carry over to later tests in this process.
    Screen::fullScreen = wasFull;
    Application::quitRequested = false;
}
}  // namespace
