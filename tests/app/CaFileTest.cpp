// A private time host over HTTPS: the "ca_file" setting, from the config file, the environment
// or the command line, makes the program trust the host's own certificate; peers are still
// verified, so without it the host is refused.
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/AppSettings.h"
#include "support/ScopedEnv.h"
#include "support/SelfSignedCert.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {
using namespace std::chrono_literals;

// One test row: which of the three sources name the CA file. The name becomes part of the test's
// name, so it has to be unique and free of spaces.
struct Source {
    const char* name;
    bool file, env, flag;
};

// Runs a local HTTPS server with a self-signed certificate. The rows share the certificate, while
// the server, its port and thread and the config folder are new for each test.
class CaFileTest : public WorldFixture, public ::testing::WithParamInterface<Source> {
protected:
    static void SetUpTestSuite() { cert = new SelfSignedCert; }
    static void TearDownTestSuite() { delete cert; }
    void SetUp() override {
        if (!cert->made()) GTEST_SKIP() << "openssl could not make a certificate";
        server.emplace(cert->certFile().c_str(), cert->keyFile().c_str());
        server->Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"dateTime":"2030-03-17T10:00:00"})", "application/json");
        });
        // Each connection closes after one response, so an idle one does not hold up the server's
        // stop.
        server->set_keep_alive_max_count(1);
        // The system picks a free port, so test runs side by side do not collide.
        port = server->bind_to_any_port("127.0.0.1");
        // Started after port is written. The loop below waits until the server runs, so neither a
        // request nor stop can come too early.
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, where no thread was started and join would
        // throw.
        if (!server) return;
        // Stop comes before join, since the thread ends only when listen_after_bind returns.
        server->stop();
        thread.join();
    }

    // Loads the settings as the program does, the CA file given by the sources of the row.
    void LoadSettings() {
        std::filesystem::create_directories(config / "sideslip");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the settings are loaded.
        if (GetParam().file)
            std::ofstream(config / "sideslip" / "sideslip.toml")
                << "ca_file = \"" << cert->certFile() << "\"\n";
        // Set for every row, so that a settings file of the user running the tests cannot supply a
        // CA file.
        ScopedEnv home("XDG_CONFIG_HOME", config.path().c_str());
        ScopedEnv env("SIDESLIP_CA_FILE", GetParam().env ? cert->certFile().c_str() : nullptr);
        std::vector<std::string> args = {"sideslip"};
        if (GetParam().flag) args.insert(args.end(), {"--ca-file", cert->certFile()});
        std::vector<char*> argv;
        // The pointers lead into args, which therefore must not grow from here on.
        for (std::string& a : args) argv.push_back(a.data());
        Options options;
        ASSERT_FALSE(ParseOptions(static_cast<int>(argv.size()), argv.data(), options).has_value());
        ASSERT_EQ(LoadAppSettings(options), "");
    }

    static inline SelfSignedCert* cert = nullptr;
    TempDir config;
    std::optional<httplib::SSLServer> server;
    int port = -1;
    std::thread thread;
};

TEST_P(CaFileTest, TheSettingTrustsThePrivateHostsCertificate) {
    LoadSettings();
    world.AddSystem(NetSystem::Create());
    Async<WebResponse> request = WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/time");
    // The steps let the request make progress, and the deadline turns a hang into a failed
    // assertion.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(request.isDone());
    // The row without a source meets the same server and has to fail. Its error must mention the
    // certificate, so that an unreachable server does not pass for a refused one.
    const bool trusted = GetParam().file || GetParam().env || GetParam().flag;
    EXPECT_EQ(request.value().ok(), trusted) << request.value().error;
    if (!trusted) {
        EXPECT_NE(request.value().error.find("certificate"), std::string::npos);
    }
}

// Each source is tried alone, so one that stops working cannot hide behind another.
INSTANTIATE_TEST_SUITE_P(Sources, CaFileTest,
                         ::testing::Values(Source{"ConfigFile", true, false, false},
                                           Source{"Environment", false, true, false},
                                           Source{"CommandLine", false, false, true},
                                           Source{"None", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
