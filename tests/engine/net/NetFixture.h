#pragma once
// Helpers for web-request tests: a behaviour whose routine awaits one GET, frame stepping until
// a transfer (which runs on the real clock) has been delivered, and a world with a NetSystem
// and a local server.
#include <functional>
#include <optional>
#include <string>

#include "TestServer.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "support/WorldFixture.h"

class FetchClient : public Behaviour {
public:
    std::optional<WebResponse> response;
    long long resumedInFrame = -1;

    Routine Fetch(std::string url);
};

/// Waits on the real clock, without frames, until `done` holds; false after 10 s.
bool WaitReal(const std::function<bool()>& done);
/// Runs frames with short real pauses between them until `done` holds; false after 10 s.
bool StepUntil(World& world, const std::function<bool()>& done);
/// Steps until the request has been delivered and returns its response.
WebResponse Await(World& world, const Async<WebResponse>& request);

class NetTest : public WorldFixture {
protected:
    void SetUp() override;
    WebResponse Await(const Async<WebResponse>& request) { return ::Await(world, request); }

    NetSettings settings;  // tests may change it in their constructor
    TestServer server;
    NetSystem* net = nullptr;
    FetchClient* client = nullptr;
};
