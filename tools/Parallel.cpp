#include "tools/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace tools {

namespace {

// One set of worker threads for the whole process. The steps that split (gathering the
// milestones, sorting them, filtering and compressing the plots) take a millisecond or two
// each, about what starting a fresh thread per core for each of them cost.
class Pool {
public:
    void Run(int jobs, int threads, const std::function<void(int)>& job) {
        // Shared with the workers that join: one that comes late, when every job is taken,
        // may still hold it after this call returned.
        const auto batch = std::make_shared<Batch>();
        batch->job = &job;
        batch->jobs = jobs;
        batch->helpers = threads - 1;
        {
            std::lock_guard hold(mutex_);
            open_.push_back(batch);
        }
        wake_.notify_all();
        Grow(batch->helpers);
        Share(*batch);
        std::unique_lock hold(mutex_);
        Close(*batch);
        // Only the jobs taken are waited for, not the workers still on their way.
        batch->finished.wait(hold, [&] { return batch->done == batch->jobs; });
        if (batch->failure) std::rethrow_exception(batch->failure);
    }

    // Starts workers until there are `count`; each joins whatever batch is open.
    void Grow(int count) {
        int start = 0;
        {
            std::lock_guard hold(mutex_);
            start = std::max(0, count - workers_);
            workers_ += start;
        }
        for (int i = 0; i < start; ++i) std::thread([this] { Serve(); }).detach();
    }

private:
    struct Batch {
        const std::function<void(int)>* job = nullptr;
        int jobs = 0;
        int helpers = 0;  // workers that may still join
        std::atomic<int> next{0};
        int done = 0;  // under mutex_
        std::exception_ptr failure;
        std::condition_variable finished;
    };

    // Takes the batch's jobs until none is left. `job` is called only for a job taken, and the
    // call that owns it waits for every job taken.
    void Share(Batch& batch) {
        int mine = 0;
        std::exception_ptr failure;
        for (int j; (j = batch.next.fetch_add(1, std::memory_order_relaxed)) < batch.jobs; ++mine) {
            if (failure) continue;  // the rest are counted as done, so the caller wakes
            try {
                (*batch.job)(j);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        std::lock_guard hold(mutex_);
        batch.done += mine;
        if (failure && !batch.failure) batch.failure = failure;
        if (batch.done == batch.jobs) batch.finished.notify_all();
    }

    void Close(Batch& batch) {
        for (auto it = open_.begin(); it != open_.end(); ++it)
            if (it->get() == &batch) {
                open_.erase(it);
                return;
            }
    }

    [[noreturn]] void Serve() {
        std::unique_lock hold(mutex_);
        for (;;) {
            wake_.wait(hold, [&] { return !open_.empty(); });
            const std::shared_ptr<Batch> batch = open_.front();
            if (--batch->helpers <= 0 || batch->next.load(std::memory_order_relaxed) >= batch->jobs)
                open_.pop_front();
            hold.unlock();
            Share(*batch);
            hold.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::list<std::shared_ptr<Batch>> open_;  // batches that workers may still join, oldest first
    int workers_ = 0;
};

Pool& TheThreads() {
    // Never destroyed: its threads wait for work until the process ends.
    static auto* pool = new Pool();
    return *pool;
}

}  // namespace

void ParallelFor(int jobs, int threads, const std::function<void(int)>& job) {
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, std::max(jobs, 1));
    if (threads == 1) {
        for (int j = 0; j < jobs; ++j) job(j);
        return;
    }
    TheThreads().Run(jobs, threads, job);
}

void StartThreads(int threads) {
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    if (threads <= 1) return;
    std::thread([threads] { TheThreads().Grow(threads - 1); }).detach();
}

}  // namespace tools
