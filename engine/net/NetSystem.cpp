/*
 * Gives each request an id that ties its pending Async to the answer. Get files the request and
 * either hands it to the transport or refuses it locally; BeginFrame completes both kinds through
 * Deliver.
 */
#include "engine/net/NetSystem.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/CurlTransport.h"

namespace {
// The URL's scheme in lower case; empty when it has none.
std::string SchemeOf(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}
}  // namespace

NetSystem::NetSystem(std::unique_ptr<WebTransport> transport) : transport_(std::move(transport)) {}

std::unique_ptr<NetSystem> NetSystem::Create(NetSettings settings) {
    return std::make_unique<NetSystem>(std::make_unique<CurlTransport>(std::move(settings)));
}

Async<WebResponse> NetSystem::Get(const std::string& url) {
    const std::uint64_t id = nextId_++;
    Async<WebResponse> result;
    // Filed before the transport sees the id, since Deliver drops an answer whose id is not
    // pending.
    pending_.emplace(id, Pending{result, url});
    std::string scheme = SchemeOf(url);
    if (scheme == "http" || scheme == "https") {
        transport_->Get(id, url);
    } else {
        refused_.push_back({id,
                            {WebResult::ConnectionError, 0, "",
                             "refused \"" + url + "\": only http and https URLs are requested"}});
    }
    return result;
}

void NetSystem::BeginFrame() {
    // The list is emptied first, so a refusal added during delivery waits for the next frame
    // instead of growing the vector being walked.
    for (auto& f : std::exchange(refused_, {})) Deliver(f);
    for (auto& f : transport_->TakeFinished()) Deliver(f);
}

void NetSystem::Deliver(WebTransport::Finished& f) {
    auto it = pending_.find(f.id);
    if (it == pending_.end()) return;
    // Logged before the response, with its error text, is moved out below.
    if (f.response.bodyTooLarge)
        Debug::LogWarning("Web request " + it->second.url + " stopped: " + f.response.error);
    it->second.result.Complete(std::move(f.response));
    pending_.erase(it);
}
