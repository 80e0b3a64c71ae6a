#pragma once
/// Web requests for the world: it hands URLs to a background transport and, at the start of each
/// frame, completes the requests that ended, so routines awaiting them resume in that frame.
/// Nothing game-visible happens off the main thread. Install it before scenes load; when the
/// world ends it cancels what is still running and no completion reaches a dead world.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/NetSettings.h"
#include "engine/net/WebResponse.h"
#include "engine/net/WebTransport.h"

class NetSystem : public WorldSystem {
public:
    explicit NetSystem(std::unique_ptr<WebTransport> transport);
    /// On libcurl with these settings (by default from AppSettings).
    static std::unique_ptr<NetSystem> Create(NetSettings settings = NetSettings::FromAppSettings());

    /// Starts a GET; the response comes in a later frame. A URL that is not http or https makes
    /// no request and fails with a ConnectionError in the next frame. A body past the settings'
    /// limit stops the transfer with one warning in the log.
    Async<WebResponse> Get(const std::string& url);
    /// Requests sent and not yet delivered.
    std::size_t pendingCount() const { return pending_.size(); }

    void BeginFrame() override;

private:
    void Deliver(WebTransport::Finished& f);

    std::unique_ptr<WebTransport> transport_;
    struct Pending {
        Async<WebResponse> result;
        std::string url;
    };
    std::unordered_map<std::uint64_t, Pending> pending_;
    std::vector<WebTransport::Finished> refused_;
    std::uint64_t nextId_ = 1;
};
