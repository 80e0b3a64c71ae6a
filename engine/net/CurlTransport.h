#pragma once
/// Web requests on libcurl: one background thread, started by the first request, loads the library
/// and drives every transfer through a multi handle, so cancelling at destruction is immediate,
/// whatever the time-outs; in a window the loading waits for the first frame (FirstFrameGate).
/// Without libcurl every request fails as a connection error.
#include <memory>

#include "engine/net/NetSettings.h"
#include "engine/net/WebTransport.h"

class CurlTransport : public WebTransport {
public:
    explicit CurlTransport(NetSettings settings);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Get(std::uint64_t id, const std::string& url) override;
    std::vector<Finished> TakeFinished() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
