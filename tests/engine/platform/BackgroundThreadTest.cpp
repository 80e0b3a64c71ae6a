// Background threads: the work runs and is waited for, the thread starts away from its creator's
// CPU and then may use every CPU its creator may.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/platform/BackgroundThread.h"

namespace {
// Pins the test's thread to the given CPUs for the fixture's life.
class BackgroundThreadTest : public ::testing::Test {
protected:
    cpu_set_t before{};

    void SetUp() override { ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0); }
    void TearDown() override { sched_setaffinity(0, sizeof before, &before); }

    std::vector<int> Allowed() const {
        std::vector<int> cpus;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &before)) cpus.push_back(cpu);
        return cpus;
    }
    void PinTo(const std::vector<int>& cpus) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu : cpus) CPU_SET(cpu, &set);
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
        std::this_thread::yield();  // onto one of them
    }
};

TEST_F(BackgroundThreadTest, JoinWaitsForTheWorkAndTheDestructorJoinsToo) {
    std::atomic<int> done = 0;
    {
        BackgroundThread first([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
        });
        first.join();
        EXPECT_EQ(done, 1);
        first.join();  // a second join returns at once
        BackgroundThread second([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
        });
    }
    EXPECT_EQ(done, 2);
}

TEST_F(BackgroundThreadTest, StartsOnAnotherCpuAndThenMayUseAllOfTheCreators) {
    const std::vector<int> cpus = Allowed();
    if (cpus.size() < 2) GTEST_SKIP() << "needs two CPUs";
    PinTo({cpus[0], cpus[1]});
    // Left alone, the scheduler puts a new thread on its creator's CPU often but not always.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int creator = sched_getcpu();
        int first = -1;
        cpu_set_t during{};
        BackgroundThread thread([&] {
            first = sched_getcpu();
            sched_getaffinity(0, sizeof during, &during);
        });
        // On a busy machine the creator may move to the other CPU between its reading and the
        // constructor's; the thread then rightly starts on the first.
        const bool creatorMoved = sched_getcpu() != creator;
        thread.join();
        if (!creatorMoved) {
            EXPECT_NE(first, creator);
        }
        EXPECT_EQ(CPU_COUNT(&during), 2);
        EXPECT_TRUE(CPU_ISSET(cpus[0], &during) && CPU_ISSET(cpus[1], &during));
    }
}

TEST_F(BackgroundThreadTest, ACreatorOnOneCpuStartsItThere) {
    PinTo({Allowed().front()});
    int first = -1;
    BackgroundThread thread([&] { first = sched_getcpu(); });
    thread.join();
    EXPECT_EQ(first, Allowed().front());
}
}  // namespace
