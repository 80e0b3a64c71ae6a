// HTTPS against a server with a self-signed certificate: trusted only through the CA file
// setting, refused without it, since peers are always verified.
#include <optional>

#include "NetFixture.h"
#include "engine/platform/AppSettings.h"
#include "support/SelfSignedCert.h"

namespace {
class HttpsTest : public WorldFixture {
protected:
    // One certificate serves the whole suite, while every test starts its own server with it.
    static void SetUpTestSuite() { cert = new SelfSignedCert; }
    static void TearDownTestSuite() { delete cert; }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the empty server is never
        // dereferenced.
        if (!cert->made()) GTEST_SKIP() << "openssl could not make a certificate";
        server.emplace(cert->certFile(), cert->keyFile());
    }

    static inline SelfSignedCert* cert = nullptr;
    std::optional<TestServer> server;
};

TEST_F(HttpsTest, TheCaFileSettingTrustsTheServer) {
    // Create() gets no settings argument here, so the path has to be in the application settings
    // before the call.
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
    // The server counts a request before routing it, which takes a finished TLS handshake; zero
    // shows that the client gave up during the handshake.
    EXPECT_EQ(server->requests(), 0);
}
}  // namespace
