// HTTPS against a server with a self-signed certificate: trusted only through the CA file
// setting, refused without it, since peers are always verified.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "NetFixture.h"
#include "engine/platform/AppSettings.h"

namespace {
namespace fs = std::filesystem;

// A throwaway certificate for 127.0.0.1 and its key, made with the openssl command.
class SelfSignedCert {
public:
    SelfSignedCert() {
        std::string pattern = (fs::temp_directory_path() / "sideslip-net-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        std::string key = keyFile(), cert = certFile();
        std::vector<std::string> args = {"openssl",
                                         "req",
                                         "-x509",
                                         "-newkey",
                                         "ec",
                                         "-pkeyopt",
                                         "ec_paramgen_curve:prime256v1",
                                         "-nodes",
                                         "-days",
                                         "1",
                                         "-subj",
                                         "/CN=127.0.0.1",
                                         "-addext",
                                         "subjectAltName=IP:127.0.0.1",
                                         "-keyout",
                                         key,
                                         "-out",
                                         cert};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawnp(&pid, "openssl", &quiet, nullptr, argv.data(), environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&quiet);
        made_ = status == 0 && fs::exists(cert);
    }
    ~SelfSignedCert() { fs::remove_all(dir_); }

    bool made() const { return made_; }
    std::string certFile() const { return (dir_ / "cert.pem").string(); }
    std::string keyFile() const { return (dir_ / "key.pem").string(); }

private:
    fs::path dir_;
    bool made_ = false;
};

class HttpsTest : public WorldFixture {
protected:
    static void SetUpTestSuite() { cert = new SelfSignedCert; }
    static void TearDownTestSuite() { delete cert; }
    void SetUp() override {
        if (!cert->made()) GTEST_SKIP() << "openssl could not make a certificate";
        server.emplace(cert->certFile(), cert->keyFile());
    }

    static inline SelfSignedCert* cert = nullptr;
    std::optional<TestServer> server;
};

TEST_F(HttpsTest, TheCaFileSettingTrustsTheServer) {
    AppSettings::Set("ca_file", cert->certFile());
    world.AddSystem(NetSystem::Create());
    AppSettings::Set("ca_file", "");
    WebResponse r = Await(world, WebRequest::Get(server->Url("/text")));
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.text, "hello from the test server");
}

TEST_F(HttpsTest, AnUntrustedPeerIsAConnectionErrorAndNeverReachesTheServer) {
    world.AddSystem(NetSystem::Create(NetSettings{}));
    WebResponse r = Await(world, WebRequest::Get(server->Url("/text")));
    EXPECT_EQ(r.result, WebResult::ConnectionError);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    EXPECT_EQ(server->requests(), 0);
}
}  // namespace
