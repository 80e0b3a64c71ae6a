/*
 * Loads libcurl on first use and passes calls on to the functions found in it. Everything goes
 * through one Library() object, whose constructor also performs curl's global initialisation.
 * Option and info calls are typed wrappers here because the real functions are variadic, and the
 * remaining functions are forwarded by the macro lines at the end.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/platform/LazyLibrary.h"

namespace {
// curl_global_init runs once, right after loading, before any other call.
struct Curl : LazyLibrary {
    // Uses its own Resolve and must not call Library(), since re-entering a static's
    // initialisation is undefined. A failure is stored as text, with error() preferred over the
    // fixed wording.
    Curl() : LazyLibrary("libcurl.so.4") {
        auto* init = Resolve<CURLcode(long)>("curl_global_init");
        if (!init)
            failure = error().empty() ? "it has no curl_global_init" : error();
        else if (init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            failure = "curl_global_init failed";
    }
    std::string failure;  // empty once loaded and initialised
};

// The local static is built by the first caller while other threads wait. A failed load is
// therefore kept, not retried.
Curl& Library() {
    static Curl library;
    return library;
}

using SetOpt = CURLcode(CURL*, CURLoption, ...);
using GetInf = CURLcode(CURL*, CURLINFO, ...);

SetOpt* RealSetOption() {
    static auto* const real = Library().Resolve<SetOpt>("curl_easy_setopt");
    return real;
}

// A variadic call does not convert the value to what curl expects, so T must already be the exact
// type. The overloads below ensure this: an int 30 becomes a long before it gets here.
template <class T>
CURLcode Set(CURL* easy, CURLoption option, T value) {
    SetOpt* real = RealSetOption();
    return real ? real(easy, option, value) : CURLE_FAILED_INIT;
}
}  // namespace

namespace CurlLibrary {
// The first call does the loading; later ones just read the stored result.
bool Open() {
    return Library().failure.empty();
}

const std::string& error() {
    return Library().failure;
}

CURLcode SetOption(CURL* easy, CURLoption option, long value) {
    return Set(easy, option, value);
}
CURLcode SetOption(CURL* easy, CURLoption option, const char* value) {
    return Set(easy, option, value);
}
CURLcode SetOption(CURL* easy, CURLoption option, void* value) {
    return Set(easy, option, value);
}
// Needs its own overload, because a function pointer does not convert implicitly to void*.
CURLcode SetOption(CURL* easy, CURLoption option, curl_write_callback value) {
    return Set(easy, option, value);
}
// Has a separate name because curl_off_t can be the same type as long, which would make an
// overload a duplicate.
CURLcode SetSizeOption(CURL* easy, CURLoption option, curl_off_t value) {
    return Set(easy, option, value);
}

// Use it for infos that yield a long, as curl writes through the pointer unchecked. If the
// function was not found, value stays untouched.
CURLcode GetInfo(CURL* easy, CURLINFO info, long* value) {
    static auto* const real = Library().Resolve<GetInf>("curl_easy_getinfo");
    return real ? real(easy, info, value) : CURLE_FAILED_INIT;
}
}  // namespace CurlLibrary

// The last argument fits each return type: a null pointer, CURLM_BAD_HANDLE, a message, or void()
// where nothing is returned.
SIDESLIP_FORWARD(Library(), CURL*, curl_easy_init, (void), (), nullptr)
SIDESLIP_FORWARD(Library(), void, curl_easy_cleanup, (CURL * easy), (easy), void())
SIDESLIP_FORWARD(Library(), const char*, curl_easy_strerror, (CURLcode code), (code), "libcurl is not loaded")
SIDESLIP_FORWARD(Library(), CURLM*, curl_multi_init, (void), (), nullptr)
SIDESLIP_FORWARD(Library(), CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_BAD_HANDLE)
SIDESLIP_FORWARD(Library(), CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy), (multi, easy),
                 CURLM_BAD_HANDLE)
SIDESLIP_FORWARD(Library(), CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy), (multi, easy),
                 CURLM_BAD_HANDLE)
SIDESLIP_FORWARD(Library(), CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running),
                 CURLM_BAD_HANDLE)
SIDESLIP_FORWARD(Library(), CURLMcode, curl_multi_poll,
                 (CURLM * multi, struct curl_waitfd* extra, unsigned int count, int timeoutMs, int* numfds),
                 (multi, extra, count, timeoutMs, numfds), CURLM_BAD_HANDLE)
SIDESLIP_FORWARD(Library(), CURLMcode, curl_multi_wakeup, (CURLM * multi), (multi), CURLM_BAD_HANDLE)
SIDESLIP_FORWARD(Library(), CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left),
                 nullptr)
