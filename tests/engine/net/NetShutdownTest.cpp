// A world that ends with requests in flight: nothing is delivered afterwards, the transfer is
// cancelled rather than waited for, and no thread stays behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "NetFixture.h"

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
}  // namespace
