// A world that ends with requests in flight: nothing is delivered afterwards, the transfer is
// cancelled rather than waited for, and no thread stays behind.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "NetFixture.h"

namespace {
constexpr const char* kStuckHost = "stuck-resolver.test";
std::atomic<bool> resolverHeld{false};
std::atomic<bool> resolverReturned{false};
}  // namespace

// Stands in for the system's resolver in this test program: one name hangs, as a host does
// behind a DNS server that never answers, until the test lets it fail or a DNS time-out of a
// few seconds passes; the rest resolve as ever.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
    if (node && std::strcmp(node, kStuckHost) == 0) {
        resolverHeld = true;
        const auto timeout = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (resolverHeld && std::chrono::steady_clock::now() < timeout)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        resolverReturned = true;
        return EAI_NONAME;
    }
    using Real = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, res);
}

namespace {
long ThreadCount() {
    auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

class NetShutdownTest : public ::testing::Test {
protected:
    NetShutdownTest() { Debug::SetConsoleEnabled(false); }
    ~NetShutdownTest() override { Debug::SetConsoleEnabled(true); }
    LogCapture log;
};

TEST_F(NetShutdownTest, EndingTheWorldCancelsRequestsInFlight) {
    TestServer server;
    // The server starts its worker threads with its first connection.
    ASSERT_TRUE(WaitReal([&] { return httplib::Client(server.Url("")).Get("/text") != nullptr; }));
    const long threadsBefore = ThreadCount();
    Async<WebResponse> held;
    {
        World world;
        world.AddSystem(NetSystem::Create(NetSettings{}));
        FetchClient* client = nullptr;
        world.LoadSceneNow("Test",
                           [&](Scene& s) { client = &s.Create("client").AddComponent<FetchClient>(); });
        client->StartRoutine(client->Fetch(server.Url("/slow")));
        held = WebRequest::Get(server.Url("/slow"));
        ASSERT_TRUE(WaitReal([&] { return server.requests() == 3; }));
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(server.slowAnswered(), 0);  // the world did not wait for the answers
    EXPECT_EQ(ThreadCount(), threadsBefore);

    server.Release();
    ASSERT_TRUE(WaitReal([&] { return server.slowAnswered() == 2; }));
    EXPECT_FALSE(held.isDone());
    EXPECT_TRUE(log.lines().empty());
}
// Quitting while the time host is still being resolved: the world ends without waiting for
// the resolver, which finishes alone afterwards.
TEST_F(NetShutdownTest, EndingTheWorldDoesNotWaitForAHostThatDoesNotResolve) {
    const long threadsBefore = ThreadCount();
    resolverReturned = false;
    {
        World world;
        world.AddSystem(NetSystem::Create(NetSettings{}));
        world.LoadSceneNow("Test", [](Scene&) {});
        Async<WebResponse> request = WebRequest::Get(std::string("https://") + kStuckHost + "/api");
        ASSERT_TRUE(WaitReal([] { return resolverHeld.load(); }));
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_FALSE(resolverReturned) << "the world waited for the resolver";
    resolverHeld = false;
    ASSERT_TRUE(WaitReal([] { return resolverReturned.load(); }));
    EXPECT_TRUE(WaitReal([&] { return ThreadCount() == threadsBefore; })) << "the resolver stayed behind";
    EXPECT_TRUE(log.lines().empty());
}
}  // namespace
