/*
 * Serves one route on a loopback port from its own thread: each request is counted, then gets 503
 * or the body that Answer stored under the mutex.
 */
#include "TimeServer.h"

#include <chrono>

TimeServer::TimeServer() {
    server_.Get("/api/Time/current/zone",
                [this](const httplib::Request& request, httplib::Response& response) {
                    ++requests_;
                    std::lock_guard lock(mutex_);
                    if (!answering_ || request.get_param_value("timeZone") != "UTC") {
                        response.status = 503;
                        return;
                    }
                    response.set_content(body_, "application/json");
                });
    // One request per connection, so stopping never waits out a kept-alive client.
    server_.set_keep_alive_max_count(1);
    // Binding before the thread starts fixes the port, so host() is valid once the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TimeServer::~TimeServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
}

std::string TimeServer::host() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void TimeServer::Answer(std::string body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
    answering_ = true;
}
