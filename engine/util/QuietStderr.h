#pragma once
/// Sends what libraries write to the standard error stream to nowhere while it lives, for calls
/// into a library that prints its own diagnostics the game reports better itself. Main thread
/// only; nothing else should log meanwhile.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
