#include "engine/platform/Application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"

namespace {
// Starts `argv` detached: forked twice so init adopts it and no zombie is left. A pipe that
// closes on exec tells whether the program started. Returns 0 or the errno of the failure.
int SpawnDetached(char* const argv[]) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return errno;
    pid_t child = fork();
    if (child < 0) {
        int e = errno;
        close(report[0]);
        close(report[1]);
        return e;
    }
    if (child == 0) {
        close(report[0]);
        pid_t opener = fork();
        if (opener == 0) execvp(argv[0], argv);
        if (opener > 0) _exit(0);
        int e = errno;  // the exec or the second fork failed
        (void)!write(report[1], &e, sizeof e);
        _exit(127);
    }
    close(report[1]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t n;
    while ((n = read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return n == static_cast<ssize_t>(sizeof failure) ? failure : 0;
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
    // A leading dash would read as an option of the opener.
    if (url.empty() || url.front() == '-') {
        Debug::LogWarning("Not opening the address \"" + url + "\"");
        return false;
    }
    Debug::Log("Opening " + url);
    std::string program = "xdg-open";
    std::string address = url;
    char* const argv[] = {program.data(), address.data(), nullptr};
    if (int failure = SpawnDetached(argv)) {
        Debug::LogError("Cannot open " + url + ": " + std::strerror(failure));
        return false;
    }
    return true;
}
