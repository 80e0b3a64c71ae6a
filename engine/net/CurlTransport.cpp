#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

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
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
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
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // signals would reach whatever thread they like
    // Cancelling a transfer leaves a resolver still waiting on DNS to finish alone instead of
    // joining it, so quitting never waits for a host that does not resolve.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(s.totalTimeout.count()));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's certificate folder stays in use beside this file.
    if (!s.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, s.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
}
}  // namespace

struct CurlTransport::Impl {
    NetSettings settings;
    CURLM* multi = nullptr;
    std::mutex mutex;  // guards queued, finished and stopping
    std::vector<std::pair<std::uint64_t, std::string>> queued;
    std::vector<Finished> finished;
    bool stopping = false;
    std::thread thread;
    // Worker thread only.
    std::vector<std::unique_ptr<Transfer>> active;

    void Run();
    void Begin(std::uint64_t id, const std::string& url);
    void CollectDone();
    void Post(std::uint64_t id, WebResponse r) {
        std::lock_guard lock(mutex);
        finished.push_back({id, std::move(r)});
    }
};

CurlTransport::CurlTransport(NetSettings settings) : impl_(std::make_unique<Impl>()) {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->settings = std::move(settings);
    impl_->multi = curl_multi_init();
    impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    curl_multi_wakeup(impl_->multi);
    impl_->thread.join();
    curl_multi_cleanup(impl_->multi);
}

void CurlTransport::Get(std::uint64_t id, const std::string& url) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->queued.emplace_back(id, url);
    }
    curl_multi_wakeup(impl_->multi);
}

std::vector<WebTransport::Finished> CurlTransport::TakeFinished() {
    std::lock_guard lock(impl_->mutex);
    return std::exchange(impl_->finished, {});
}

void CurlTransport::Impl::Run() {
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
