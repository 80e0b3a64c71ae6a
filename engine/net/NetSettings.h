#pragma once
/// How web requests connect: extra trusted certificates and time-outs. The program reads them
/// from AppSettings; tests set them directly.
#include <chrono>
#include <cstddef>
#include <string>

struct NetSettings {
    /// A PEM file of certificates trusted besides the system's (a self-signed test server);
    /// empty: the system's only. Peers are always verified.
    std::string caFile;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    /// For the whole transfer, connecting included.
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(30);
    /// A body that grows past this stops the transfer: the game asks for small answers, and an
    /// endless or huge one must not fill the memory or the log.
    std::size_t maxBodyBytes = 64 * 1024;

    /// The CA file from "ca_file"; time-outs at their defaults.
    static NetSettings FromAppSettings();
};
