#pragma once
/// Web requests in routines:
///
///     auto response = co_await WebRequest::Get(url);
///     if (response.ok()) Use(response.text);
///
/// The transfer runs in the background; the routine resumes on the main thread in the frame in
/// which it ended. TLS peers are always verified.
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/net/WebResponse.h"

class WebRequest {
public:
    /// A GET through the current world's NetSystem; the response is never ready during this
    /// call. Without a world or a NetSystem it fails at once (logged). Main thread only.
    static Async<WebResponse> Get(const std::string& url);
};
