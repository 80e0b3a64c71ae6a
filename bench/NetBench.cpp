// Quitting while the time host is still being resolved: the time the world takes to end with a
// request stuck in DNS (a resolver that answers after 5 s, as behind a DNS server that is gone).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"

namespace {
constexpr const char* kStuckHost = "stuck-resolver.bench";
std::atomic<int> resolving{0};
}  // namespace

// This program's resolver: the one name above takes 5 s to fail; the rest resolve as ever.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
    if (node && std::strcmp(node, kStuckHost) == 0) {
        ++resolving;
        std::this_thread::sleep_for(std::chrono::seconds(5));
        --resolving;
        return EAI_NONAME;
    }
    using Real = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, res);
}

namespace {
void BM_QuitWhileTheTimeHostResolves(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        world->AddSystem(NetSystem::Create(NetSettings{}));
        world->LoadSceneNow("Bench", [](Scene&) {});
        const int before = resolving;
        Async<WebResponse> request = WebRequest::Get(std::string("https://") + kStuckHost + "/api");
        while (resolving == before) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto start = std::chrono::steady_clock::now();
        world.reset();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_QuitWhileTheTimeHostResolves)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
