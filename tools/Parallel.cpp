#include "tools/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tools {

void ParallelFor(int jobs, int threads, const std::function<void(int)>& job) {
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, std::max(jobs, 1));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int j; (j = next.fetch_add(1)) < jobs;) job(j);
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads - 1));
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

}  // namespace tools
