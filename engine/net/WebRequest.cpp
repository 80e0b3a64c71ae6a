/*
 * Forwards to the current world's NetSystem; without one it returns an already completed failure,
 * so an awaiting routine still gets an answer.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/NetSystem.h"

Async<WebResponse> WebRequest::Get(const std::string& url) {
    if (World* world = World::current())
        if (auto* net = world->GetSystem<NetSystem>()) return net->Get(url);
    Debug::LogError("WebRequest::Get(\"" + url + "\"): no NetSystem is installed");
    Async<WebResponse> failed;
    failed.Complete({WebResult::ConnectionError, 0, "", "no NetSystem is installed"});
    return failed;
}
