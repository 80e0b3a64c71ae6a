#pragma once
// A local HTTP or HTTPS server on 127.0.0.1, on a free port, in its own thread, with the routes
// the web-request tests need. Its "/slow" route holds each request until Release() or the
// server's end; "/endless" streams a body that never ends; "/bytes/N" answers N bytes.
#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

class TestServer {
public:
    TestServer();
    /// HTTPS with this certificate and key (PEM files).
    TestServer(const std::string& certFile, const std::string& keyFile);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    /// The full URL of `pathAndQuery` on this server.
    std::string Url(std::string_view pathAndQuery) const;
    /// Requests that reached a route.
    int requests() const { return requests_; }
    /// Slow requests that have been answered.
    int slowAnswered() const { return slowAnswered_; }
    void Release() { release_ = true; }
    /// The endless body's stream has ended: the client stopped reading.
    bool endlessStopped() const { return endlessStopped_; }

private:
    TestServer(std::unique_ptr<httplib::Server> server, std::string scheme);
    void AddRoutes();

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::atomic<int> requests_{0};
    std::atomic<int> slowAnswered_{0};
    std::atomic<bool> release_{false};
    std::atomic<bool> endlessStopped_{false};
    std::thread thread_;
};

/// A loopback port that is bound but never listens, so connecting to it is refused.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = -1;
};
