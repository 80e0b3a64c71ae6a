#pragma once
/// The game's log. Lines go to every installed sink (stderr by default). Main thread only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Silences the stderr sink (headless runs that print a summary, tests).
    static void SetConsoleEnabled(bool enabled);
    /// Outside text (a server's answer, a parser's message quoting it) cut for a log line: at most
    /// `max` bytes, marked when cut.
    static std::string Excerpt(std::string_view text, std::size_t max = 160);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Collects every line logged during its lifetime; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    /// True when some line of that level (any level when omitted) contains `text`.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int id_;
};
