// GET through the NetSystem against a local server: delivery in frames, how answers and
// failures are classified, refused schemes and time-outs.
#include <chrono>
#include <thread>

#include "NetFixture.h"
#include "engine/core/Time.h"

using namespace std::chrono_literals;

namespace {
TEST_F(NetTest, ARoutineAwaitingAGetResumesInAFrameWithTheBody) {
    client->StartRoutine(client->Fetch(server.Url("/text")));
    // WaitReal runs no frames, so the request reaches the server without the world being stepped.
    ASSERT_TRUE(WaitReal([&] { return server.requests() == 1; }));
    std::this_thread::sleep_for(100ms);  // the transfer has ended by now, but no frame ran
    EXPECT_FALSE(client->response);

    ASSERT_TRUE(StepUntil(world, [&] { return client->response.has_value(); }));
    // StepUntil checks straight after each frame, so equal numbers mean that the routine resumed
    // within the frame that has just run.
    EXPECT_EQ(client->resumedInFrame, Time::frameCount);
    EXPECT_TRUE(client->response->ok());
    EXPECT_EQ(client->response->status, 200);
    EXPECT_EQ(client->response->text, "hello from the test server");
    EXPECT_EQ(client->response->error, "");
    EXPECT_EQ(net->pendingCount(), 0u);
}

TEST_F(NetTest, AnswersAreClassifiedByStatusAndBody) {
    // A null text leaves the body unchecked, for an answer whose decoded content is not defined.
    struct Case {
        const char* path;
        WebResult result;
        long status;
        const char* text;
        const char* errorPart;
    };
    // A 404 or 500 keeps its status and body and still counts as an error. The redirect is
    // followed, so its row expects the status and text of "/text". The undecodable body fails
    // although its status is 200.
    const Case cases[] = {
        {"/echo?timeZone=UTC", WebResult::Success, 200, "/echo?timeZone=UTC", ""},
        {"/redirect", WebResult::Success, 200, "hello from the test server", ""},
        {"/status/500", WebResult::ProtocolError, 500, "status 500", "500"},
        {"/status/404", WebResult::ProtocolError, 404, "status 404", "404"},
        {"/bad-encoding", WebResult::DataProcessingError, 200, nullptr, "content"},
    };
    // All in flight at once: the transport runs them side by side.
    std::vector<Async<WebResponse>> requests;
    for (const Case& c : cases) requests.push_back(WebRequest::Get(server.Url(c.path)));
    for (size_t i = 0; i < requests.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.path);
        // The frames stepped for one request may deliver others too; their results stay in their
        // handles until their turn.
        WebResponse r = Await(requests[i]);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.ok(), c.result == WebResult::Success);
        EXPECT_EQ(r.status, c.status);
        if (c.text) {
            EXPECT_EQ(r.text, c.text);
        }
        EXPECT_EQ(r.error.empty(), c.result == WebResult::Success) << r.error;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
}

TEST_F(NetTest, ARefusedConnectionIsAConnectionErrorWithItsReason) {
    // Has to outlive the request, since it keeps the port bound without a listener.
    RefusingPort closed;
    WebResponse r = Await(WebRequest::Get("http://127.0.0.1:" + std::to_string(closed.port()) + "/text"));
    EXPECT_EQ(r.result, WebResult::ConnectionError);
    EXPECT_FALSE(r.ok());
    // No HTTP answer arrived, so there is no status to report.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find(std::to_string(closed.port())), std::string::npos) << r.error;
}

TEST_F(NetTest, OnlyHttpAndHttpsAreRequestedAndRefusalsStillComeInAFrame) {
    const std::string hostPort = server.Url("").substr(std::string("http://").size());
    const std::vector<std::string> urls = {"ftp://" + hostPort + "/text", "file:///etc/hostname",
                                           hostPort + "/text", "gopher://" + hostPort + "/", ""};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        Async<WebResponse> request = WebRequest::Get(url);
        // Even an immediate refusal waits for the next frame, so callers see the same order of
        // events as with a real transfer.
        EXPECT_FALSE(request.isDone());
        Step();
        ASSERT_TRUE(request.isDone());
        EXPECT_EQ(request.value().result, WebResult::ConnectionError);
        EXPECT_NE(request.value().error.find("only http and https"), std::string::npos);
    }
    // Gives a transfer started by mistake the time to reach the server before the count is read.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.requests(), 0);

    EXPECT_TRUE(Await(WebRequest::Get("HTTP://" + hostPort + "/text")).ok());  // schemes ignore case
}

// A time answer is well under a kilobyte: bodies past the limit stop their transfer, whether the
// server says so in advance or streams without end.
TEST_F(NetTest, ABodyPastTheLimitStopsItsTransferWithOneWarning) {
    const std::size_t limit = NetSettings{}.maxBodyBytes;
    // The limit is inclusive: a body of exactly that many bytes passes without a warning, and one
    // byte more fails below.
    WebResponse fits = Await(WebRequest::Get(server.Url("/bytes/" + std::to_string(limit))));
    EXPECT_TRUE(fits.ok()) << fits.error;
    EXPECT_EQ(fits.text.size(), limit);
    EXPECT_TRUE(log.lines().empty());

    for (const std::string& path : {"/bytes/" + std::to_string(limit + 1), std::string("/endless")}) {
        SCOPED_TRACE(path);
        // Without this the warning from the first path would be counted again for the second.
        log.Clear();
        WebResponse r = Await(WebRequest::Get(server.Url(path)));
        EXPECT_EQ(r.result, WebResult::DataProcessingError);
        EXPECT_TRUE(r.bodyTooLarge);
        // Part of the body may be kept, but not more than the limit.
        EXPECT_LE(r.text.size(), limit);
        EXPECT_NE(r.error.find(std::to_string(limit)), std::string::npos) << r.error;
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find(path), std::string::npos) << log.lines()[0].text;
    }
    // The server notices the closed connection on its own thread at a later write, so the flag is
    // polled rather than read once.
    EXPECT_TRUE(WaitReal([&] { return server.endlessStopped(); })) << "the stream went on after the limit";
}

class NetTimeoutTest : public NetTest {
protected:
    // NetTest::SetUp hands the settings to the NetSystem, so a change in the test body would come
    // too late. 200 ms is far below the 20 s for which "/slow" can hold a request.
    NetTimeoutTest() { settings.totalTimeout = 200ms; }
};

TEST_F(NetTimeoutTest, ASlowAnswerTimesOutAsAConnectionError) {
    WebResponse r = Await(WebRequest::Get(server.Url("/slow")));
    EXPECT_EQ(r.result, WebResult::ConnectionError);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    // The route was still holding the request, so the error came from the time-out and not from an
    // answer.
    EXPECT_EQ(server.slowAnswered(), 0);
}

// Uses the plain world fixture, because NetTest would add a NetSystem in its SetUp.
class NoNetTest : public WorldFixture {};

TEST_F(NoNetTest, WithoutANetSystemAGetFailsAtOnceAndSaysWhy) {
    Async<WebResponse> request = WebRequest::Get("http://127.0.0.1/");
    // No frame is stepped: with no system to deliver the failure later, the handle is complete on
    // return.
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.value().result, WebResult::ConnectionError);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no NetSystem"));
}
}  // namespace
