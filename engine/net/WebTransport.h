#pragma once
/// What carries web requests in the background (libcurl on the desktop). Both calls are for the
/// main thread; destroying a transport cancels its running transfers and stops its threads.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/WebResponse.h"

class WebTransport {
public:
    struct Finished {
        std::uint64_t id;
        WebResponse response;
    };

    virtual ~WebTransport() = default;
    /// Begins a GET of an http or https URL; its end shows up in TakeFinished under `id`.
    virtual void Get(std::uint64_t id, const std::string& url) = 0;
    /// The transfers that ended since the last call.
    virtual std::vector<Finished> TakeFinished() = 0;
};
