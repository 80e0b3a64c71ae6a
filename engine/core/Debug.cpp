/*
 * Sends each log line to stderr, unless that is switched off, and then to the added sinks in the
 * order of their ids. The sinks and the console flag share one function-local static, built at
 * first use. A LogCapture is such a sink itself: its constructor adds a lambda that writes into
 * the object, and its destructor removes it.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <map>

namespace {
struct Sinks {
    std::map<int, Debug::Sink> sinks;
    int next = 1;
    bool console = true;
};
Sinks& State() {
    static Sinks s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Debug::Log(std::string_view m) {
    Write(LogLevel::Info, m);
}
void Debug::LogWarning(std::string_view m) {
    Write(LogLevel::Warning, m);
}
void Debug::LogError(std::string_view m) {
    Write(LogLevel::Error, m);
}

void Debug::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    if (s.console)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

int Debug::AddSink(Sink sink) {
    auto& s = State();
    s.sinks.emplace(s.next, std::move(sink));
    // Ids count up and are not reused, so removing an old id cannot hit a later sink.
    return s.next++;
}

void Debug::RemoveSink(int id) {
    State().sinks.erase(id);
}
std::string Debug::Excerpt(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    // With max 4, "abcdefgh" becomes "abcd... (8 bytes)"; the mark comes on top of max.
    return std::string(text.substr(0, max)) + "... (" + std::to_string(text.size()) + " bytes)";
}

void Debug::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

LogCapture::LogCapture()
    : id_(Debug::AddSink([this](LogLevel l, std::string_view t) {
          lines_.push_back({l, std::string(t)});
      })) {}

LogCapture::~LogCapture() {
    Debug::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}
