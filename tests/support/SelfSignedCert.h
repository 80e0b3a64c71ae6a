#pragma once
// A throwaway certificate for 127.0.0.1 and its key, made with the openssl command, for local
// HTTPS servers in tests. made() is false when openssl is missing or failed.
#include <filesystem>
#include <string>

class SelfSignedCert {
public:
    SelfSignedCert();
    ~SelfSignedCert();
    SelfSignedCert(const SelfSignedCert&) = delete;
    SelfSignedCert& operator=(const SelfSignedCert&) = delete;

    bool made() const { return made_; }
    std::string certFile() const { return (dir_ / "cert.pem").string(); }
    std::string keyFile() const { return (dir_ / "key.pem").string(); }

private:
    std::filesystem::path dir_;
    bool made_ = false;
};
