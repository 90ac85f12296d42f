#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tools/Parallel.h"

namespace {

// The kept threads serve calls made from several threads at once, calls made from inside a
// job, and calls bound to fewer threads: each job runs exactly once, no call returns before its
// own jobs are done, and no call uses more threads than it was given.
TEST(ParallelFor, EveryJobRunsOnceWhenCallsOverlapNestAndAreBounded) {
    constexpr int kCallers = 4, kJobs = 200, kInner = 8;
    std::vector<std::vector<std::atomic<int>>> runs(kCallers);
    for (auto& r : runs) r = std::vector<std::atomic<int>>(kJobs * kInner);
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c)
        callers.emplace_back([&, c] {
            const int bound = 2 + c;  // 2, 3, 4, 5 threads
            for (int round = 0; round < 5; ++round)
                tools::ParallelFor(kJobs, bound, [&](int j) {
                    std::atomic<int> inner{0};
                    tools::ParallelFor(kInner, 3, [&](int k) {
                        runs[c][j * kInner + k].fetch_add(1);
                        inner.fetch_add(1);
                    });
                    // The nested call has finished all of its jobs when it returns.
                    EXPECT_EQ(inner.load(), kInner);
                });
        });
    for (std::thread& t : callers) t.join();
    for (int c = 0; c < kCallers; ++c)
        for (const std::atomic<int>& r : runs[c]) ASSERT_EQ(r.load(), 5) << "caller " << c;
}

TEST(ParallelFor, AJobsExceptionReachesTheCallerAndTheThreadsServeOn) {
    EXPECT_THROW(tools::ParallelFor(64, 4,
                                    [&](int j) {
                                        if (j == 3) throw std::runtime_error("job 3");
                                    }),
                 std::runtime_error);
    // The kept threads still serve the next call.
    std::atomic<int> after{0};
    tools::ParallelFor(100, 4, [&](int) { after.fetch_add(1); });
    EXPECT_EQ(after.load(), 100);
}

TEST(ParallelFor, NeverRunsMoreJobsAtOnceThanItsBound) {
    std::atomic<int> now{0}, most{0};
    tools::ParallelFor(300, 3, [&](int) {
        const int n = now.fetch_add(1) + 1;
        for (int m = most.load(); n > m && !most.compare_exchange_weak(m, n);) {
        }
        std::this_thread::yield();
        now.fetch_sub(1);
    });
    EXPECT_LE(most.load(), 3);
    EXPECT_GE(most.load(), 1);
}

}  // namespace
