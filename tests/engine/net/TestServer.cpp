/*
 * Runs a local HTTP or HTTPS server on its own thread, and reserves a port that refuses
 * connections. Both public constructors hand their server to the private one, which adds the
 * routes, binds, and then waits until the listener runs. Handlers run on the server's threads and
 * share atomic counters and flags with the test.
 */
#include "TestServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

using namespace std::chrono_literals;

TestServer::TestServer() : TestServer(std::make_unique<httplib::Server>(), "http") {}

TestServer::TestServer(const std::string& certFile, const std::string& keyFile)
    : TestServer(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str()), "https") {}

TestServer::TestServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server_(std::move(server)), scheme_(std::move(scheme)) {
    AddRoutes();
    // Binding before the thread starts fixes the port number, so Url() is valid once the
    // constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    EXPECT_GT(port_, 0) << "the test server could not bind";
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(server_->is_running()) << "the test server did not start";
}

TestServer::~TestServer() {
    // Must come before the join: the listener waits for its workers when it ends, and a held
    // "/slow" handler would otherwise keep one for up to 20 s.
    release_ = true;
    server_->stop();
    thread_.join();
}

std::string TestServer::Url(std::string_view pathAndQuery) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

void TestServer::AddRoutes() {
    // A kept-alive connection from the client would hold the server's end for seconds.
    server_->set_keep_alive_max_count(1);
    // Counts before any route runs, so a request still held in "/slow" is already included.
    // Unhandled lets normal routing go on.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get("/text", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello from the test server", "text/plain");
    });
    server_->Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // The target includes the query, so "/echo?timeZone=UTC" comes back whole.
        res.set_content(req.target, "text/plain");
    });
    server_->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    server_->Get("/redirect",
                 [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
    // Claims gzip but is not: the body cannot be decoded.
    server_->Get("/bad-encoding", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content("this is not gzip", "application/octet-stream");
    });
    // A body without end, sent in chunks until the client goes away.
    server_->Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/json",
            [](size_t, httplib::DataSink& sink) {
                static const std::string chunk(16 * 1024, ' ');
                // The provider never marks the body as done, so the stream ends when a write
                // fails; the callback below then records it.
                return sink.write(chunk.data(), chunk.size());
            },
            [this](bool) { endlessStopped_ = true; });
    });
    server_->Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
    });
    server_->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        // The time limit frees the worker even if a test never calls Release().
        auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!release_ && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
        res.set_content("late", "text/plain");
        // Counted when the hold is over, just before the library sends the answer.
        ++slowAnswered_;
    });
}

RefusingPort::RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The zeroed address asks for port 0, so the system picks a free one, which getsockname then
    // reads back.
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), len), 0);
    EXPECT_EQ(getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    port_ = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() {
    // Until this close the port stays reserved, so no other process can start listening on it.
    close(fd_);
}
