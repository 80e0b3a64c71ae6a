#pragma once
/// The outcome of a web request, as a routine receives it on the main thread.
#include <string>

enum class WebResult {
    Success,
    /// No answer: refused, unreachable, timed out, a TLS peer that failed verification, or a URL
    /// that is not http or https.
    ConnectionError,
    /// The server answered with a status outside 2xx, or broke the protocol.
    ProtocolError,
    /// An answer came but its body could not be read whole (cut short, bad content encoding).
    DataProcessingError,
};

struct WebResponse {
    WebResult result = WebResult::ConnectionError;
    /// HTTP status of the last answer (after redirects); 0 when none came.
    long status = 0;
    /// The body as received, also with an error status.
    std::string text;
    /// Why it failed, in words; empty on success.
    std::string error;
    /// The body passed the size limit and the transfer was stopped (a DataProcessingError);
    /// `text` holds what came before the limit.
    bool bodyTooLarge = false;

    bool ok() const { return result == WebResult::Success; }
};
