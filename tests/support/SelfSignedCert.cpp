/*
 * Makes a temporary folder, runs openssl to write a key and a certificate into it, and waits for
 * the command to end. The files last as long as the object, whose destructor removes the folder
 * with all it holds.
 */
#include "support/SelfSignedCert.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace fs = std::filesystem;

SelfSignedCert::SelfSignedCert() {
    std::string pattern = (fs::temp_directory_path() / "sideslip-net-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so it needs a string it may
    // change.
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
    // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // closing null ends the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptors 1 and 2 are the output and error streams, kept out of the test log.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Stays -1 when the command cannot be started, so made_ is then false.
    int status = -1;
    if (posix_spawnp(&pid, "openssl", &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    made_ = status == 0 && fs::exists(cert);
}

SelfSignedCert::~SelfSignedCert() {
    std::error_code error;
    // The overload with an error code reports a failure there instead of throwing from a
    // destructor.
    fs::remove_all(dir_, error);
}
