/*
 * Bridges two clocks for web-request tests: transfers advance in real time, while their responses
 * arrive in world frames. StepUntil runs a frame before each check made by WaitReal, and Await
 * uses it to return one response.
 */
#include "NetFixture.h"

#include <chrono>
#include <thread>

#include "engine/core/Time.h"

using namespace std::chrono_literals;

namespace {
constexpr auto kPatience = 10s;
}

Routine FetchClient::Fetch(std::string url) {
    WebResponse r = co_await WebRequest::Get(url);
    resumedInFrame = Time::frameCount;
    response = std::move(r);
}

bool WaitReal(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool StepUntil(World& world, const std::function<bool()>& done) {
    return WaitReal([&] {
        world.Frame(1.0f / 60.0f);
        return done();
    });
}

WebResponse Await(World& world, const Async<WebResponse>& request) {
    if (!StepUntil(world, [&] { return request.isDone(); })) {
        ADD_FAILURE() << "no response was delivered";
        // The failure is recorded without an exception, and the empty response lets the caller's
        // own checks go on.
        return {};
    }
    return request.value();
}

void NetTest::SetUp() {
    net = &world.AddSystem(NetSystem::Create(settings));
    Load([this](Scene& s) { client = &s.Create("client").AddComponent<FetchClient>(); });
    Step();
}
