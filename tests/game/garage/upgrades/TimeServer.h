#pragma once
// A stand-in for the online time service on 127.0.0.1: it fails with 503 until told to answer,
// then serves the answer it was given.
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class TimeServer {
public:
    TimeServer();
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    /// "http://127.0.0.1:<port>", the value of the "time_host" setting.
    std::string host() const;
    /// From now on requests get 200 with this body.
    void Answer(std::string body);
    int requests() const { return requests_; }

private:
    httplib::Server server_;
    int port_ = -1;
    std::mutex mutex_;
    std::string body_;
    bool answering_ = false;
    std::atomic<int> requests_{0};
    std::thread thread_;
};
