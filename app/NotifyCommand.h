#pragma once
// `sideslip notify`: shows the notifications of a profile that have fallen due, through the
// desktop's notification service (one log line each without it), and exits. The installed
// systemd user timer runs it while the game is closed; what it shows leaves the store, so
// nothing is shown twice.
#include <string>

int ShowDueNotifications(const std::string& dataDir);
