#include "engine/platform/BackgroundThread.h"

#include <pthread.h>
#include <sched.h>

#include <memory>
#include <system_error>
#include <type_traits>

static_assert(std::is_same_v<pthread_t, unsigned long>, "the header keeps the id as unsigned long");

namespace {
struct Start {
    std::function<void()> work;
    cpu_set_t allowed;  // the creator's CPUs, given back once the thread runs
    bool narrowed = false;
};

void* Run(void* p) noexcept {
    std::unique_ptr<Start> start(static_cast<Start*>(p));
    if (start->narrowed) pthread_setaffinity_np(pthread_self(), sizeof start->allowed, &start->allowed);
    start->work();
    return nullptr;
}

// Leaves the caller's CPU out of the new thread's first placement; nothing changes where the
// caller may use one CPU only or the CPUs cannot be read.
bool AwayFromHere(pthread_attr_t& attr, const cpu_set_t& allowed) {
    const int here = sched_getcpu();
    if (CPU_COUNT(&allowed) < 2 || here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed))
        return false;
    cpu_set_t elsewhere = allowed;
    CPU_CLR(here, &elsewhere);
    return pthread_attr_setaffinity_np(&attr, sizeof elsewhere, &elsewhere) == 0;
}
}  // namespace

BackgroundThread::BackgroundThread(std::function<void()> work) {
    auto start = std::make_unique<Start>();
    start->work = std::move(work);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (sched_getaffinity(0, sizeof start->allowed, &start->allowed) == 0)
        start->narrowed = AwayFromHere(attr, start->allowed);
    pthread_t id;
    const int error = pthread_create(&id, &attr, Run, start.get());
    pthread_attr_destroy(&attr);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start a thread");
    start.release();
    id_ = id;
}

BackgroundThread::~BackgroundThread() {
    join();
}

void BackgroundThread::join() {
    if (joined_) return;
    joined_ = true;
    pthread_join(static_cast<pthread_t>(id_), nullptr);
}
