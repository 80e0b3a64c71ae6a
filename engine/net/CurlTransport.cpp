#include "engine/net/CurlTransport.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/CurlLibrary.h"
#include "engine/platform/BackgroundThread.h"
#include "engine/platform/FirstFrameGate.h"

namespace {
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    std::size_t maxBody = 0;
    bool bodyTooLarge = false;
    std::string body;
    std::string statusLine;
    char error[CURL_ERROR_SIZE] = {};
};

// Taking less than was offered makes curl stop the transfer with a write error.
size_t OnBody(char* data, size_t, size_t size, void* transfer) {
    auto* t = static_cast<Transfer*>(transfer);
    if (t->body.size() + size > t->maxBody) {
        t->bodyTooLarge = true;
        return 0;
    }
    t->body.append(data, size);
    return size;
}

// Keeps the last status line, so after redirects it is the final answer's.
size_t OnHeader(char* data, size_t, size_t size, void* transfer) {
    std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        static_cast<Transfer*>(transfer)->statusLine = line;
    }
    return size;
}

WebResult Classify(CURLcode code) {
    switch (code) {
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return WebResult::DataProcessingError;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
            return WebResult::ProtocolError;
        default:
            return WebResult::ConnectionError;
    }
}

WebResponse Conclude(Transfer& t, CURLcode code) {
    WebResponse r;
    CurlLibrary::GetInfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.text = std::move(t.body);
    // A declared length over the limit is refused before the body comes.
    if (t.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.result = WebResult::DataProcessingError;
        r.bodyTooLarge = true;
        r.error = "the answer's body is larger than " + std::to_string(t.maxBody) + " bytes";
    } else if (code != CURLE_OK) {
        r.result = Classify(code);
        r.error = t.error[0] ? t.error : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status >= 300) {
        r.result = WebResult::ProtocolError;
        r.error = t.statusLine.empty() ? "HTTP " + std::to_string(r.status) : t.statusLine;
    } else {
        r.result = WebResult::Success;
    }
    return r;
}

void Configure(Transfer& t, const std::string& url, const NetSettings& s) {
    CURL* e = t.easy;
    CurlLibrary::SetOption(e, CURLOPT_URL, url.c_str());
    CurlLibrary::SetOption(e, CURLOPT_PROTOCOLS_STR, "http,https");
    CurlLibrary::SetOption(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    CurlLibrary::SetOption(e, CURLOPT_FOLLOWLOCATION, 1L);
    CurlLibrary::SetOption(e, CURLOPT_MAXREDIRS, 5L);
    CurlLibrary::SetOption(e, CURLOPT_NOSIGNAL, 1L);  // signals would reach whatever thread they like
    // Cancelling a transfer leaves a resolver still waiting on DNS to finish alone instead of
    // joining it, so quitting never waits for a host that does not resolve.
    CurlLibrary::SetOption(e, CURLOPT_QUICK_EXIT, 1L);
    CurlLibrary::SetSizeOption(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
    CurlLibrary::SetOption(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeout.count()));
    CurlLibrary::SetOption(e, CURLOPT_TIMEOUT_MS, static_cast<long>(s.totalTimeout.count()));
    CurlLibrary::SetOption(e, CURLOPT_SSL_VERIFYPEER, 1L);
    CurlLibrary::SetOption(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's certificate folder stays in use beside this file.
    if (!s.caFile.empty()) CurlLibrary::SetOption(e, CURLOPT_CAINFO, s.caFile.c_str());
    CurlLibrary::SetOption(e, CURLOPT_ACCEPT_ENCODING, "");
    CurlLibrary::SetOption(e, CURLOPT_WRITEFUNCTION, OnBody);
    CurlLibrary::SetOption(e, CURLOPT_WRITEDATA, &t);
    CurlLibrary::SetOption(e, CURLOPT_HEADERFUNCTION, OnHeader);
    CurlLibrary::SetOption(e, CURLOPT_HEADERDATA, &t);
    CurlLibrary::SetOption(e, CURLOPT_ERRORBUFFER, t.error);
}

// Answers a request made while the library is missing, as a connection that failed.
WebResponse Offline(const std::string& why) {
    return {WebResult::ConnectionError, 0, "", "libcurl is not available: " + why};
}
}  // namespace

struct CurlTransport::Impl {
    NetSettings settings;
    std::mutex mutex;  // guards everything above `thread`
    // Set by the worker once libcurl is loaded; until then a request only waits in `queued`.
    CURLM* multi = nullptr;
    std::vector<std::pair<std::uint64_t, std::string>> queued;
    std::vector<Finished> finished;
    bool stopping = false;
    // Why libcurl could not be loaded; once set, every request fails at once.
    std::string unavailable;
    // Started by the first request, so a run that makes none never loads libcurl; loading it
    // there keeps the main thread from waiting on the loader.
    std::optional<BackgroundThread> thread;
    // Main thread only.
    bool unavailableLogged = false;
    // Worker thread only.
    std::vector<std::unique_ptr<Transfer>> active;

    void Run();
    bool Start();
    void Begin(std::uint64_t id, const std::string& url);
    void CollectDone();
    void Post(std::uint64_t id, WebResponse r) {
        std::lock_guard lock(mutex);
        finished.push_back({id, std::move(r)});
    }
};

CurlTransport::CurlTransport(NetSettings settings) : impl_(std::make_unique<Impl>()) {
    impl_->settings = std::move(settings);
}

CurlTransport::~CurlTransport() {
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        multi = impl_->multi;
    }
    if (multi) curl_multi_wakeup(multi);
    if (impl_->thread) impl_->thread->join();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void CurlTransport::Get(std::uint64_t id, const std::string& url) {
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(impl_->mutex);
        if (!impl_->unavailable.empty()) {
            impl_->finished.push_back({id, Offline(impl_->unavailable)});
            return;
        }
        impl_->queued.emplace_back(id, url);
        multi = impl_->multi;
    }
    if (!impl_->thread)
        impl_->thread.emplace([impl = impl_.get()] { impl->Run(); });
    else if (multi)
        curl_multi_wakeup(multi);
}

std::vector<WebTransport::Finished> CurlTransport::TakeFinished() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->unavailable.empty() && !impl_->unavailableLogged) {
        impl_->unavailableLogged = true;
        Debug::LogWarning("Cannot load libcurl: " + impl_->unavailable +
                          "; web requests fail as when offline");
    }
    return std::exchange(impl_->finished, {});
}

// Loads libcurl and makes the multi handle; without them the queued requests fail and so will
// every later one.
bool CurlTransport::Impl::Start() {
    CURLM* m = CurlLibrary::Open() ? curl_multi_init() : nullptr;
    std::lock_guard lock(mutex);
    if (!m) {
        unavailable = CurlLibrary::Open() ? "curl_multi_init failed" : CurlLibrary::error();
        for (auto& request : std::exchange(queued, {}))
            finished.push_back({request.first, Offline(unavailable)});
        return false;
    }
    multi = m;
    return true;
}

void CurlTransport::Impl::Run() {
    // Requests queue meanwhile; a window asks for the time in its first frame.
    FirstFrameGate::Wait();
    if (!Start()) return;
    for (;;) {
        std::vector<std::pair<std::uint64_t, std::string>> incoming;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            incoming.swap(queued);
        }
        for (auto& [id, url] : incoming) Begin(id, url);
        int running = 0;
        curl_multi_perform(multi, &running);
        CollectDone();
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& t : active) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
    }
    active.clear();
}

void CurlTransport::Impl::Begin(std::uint64_t id, const std::string& url) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->easy = curl_easy_init();
    t->maxBody = settings.maxBodyBytes;
    if (!t->easy) {
        Post(id, {WebResult::ConnectionError, 0, "", "could not create a transfer for " + url});
        return;
    }
    Configure(*t, url, settings);
    curl_multi_add_handle(multi, t->easy);
    active.push_back(std::move(t));
}

void CurlTransport::Impl::CollectDone() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it =
            std::find_if(active.begin(), active.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
        Transfer& t = **it;
        WebResponse r = Conclude(t, msg->data.result);
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        Post(t.id, std::move(r));
        active.erase(it);
    }
}
