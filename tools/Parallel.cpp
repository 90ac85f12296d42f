#include "tools/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <list>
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
        Batch batch;
        batch.job = &job;
        batch.jobs = jobs;
        batch.helpers = threads - 1;
        {
            std::lock_guard hold(mutex_);
            while (workers_ < batch.helpers) {
                std::thread([this] { Serve(); }).detach();
                ++workers_;
            }
            open_.push_back(&batch);
        }
        wake_.notify_all();
        Share(batch);
        std::unique_lock hold(mutex_);
        Close(batch);
        // The batch lives on this stack: wait until every job is done and every worker that
        // joined has left it.
        batch.finished.wait(hold, [&] { return batch.done == batch.jobs && batch.inside == 0; });
        if (batch.failure) std::rethrow_exception(batch.failure);
    }

private:
    struct Batch {
        const std::function<void(int)>* job = nullptr;
        int jobs = 0;
        int helpers = 0;  // workers that may still join
        std::atomic<int> next{0};
        int done = 0;    // under mutex_
        int inside = 0;  // workers in the batch, under mutex_
        std::exception_ptr failure;
        std::condition_variable finished;
    };

    // Takes the batch's jobs until none is left.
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
            if (*it == &batch) {
                open_.erase(it);
                return;
            }
    }

    [[noreturn]] void Serve() {
        std::unique_lock hold(mutex_);
        for (;;) {
            wake_.wait(hold, [&] { return !open_.empty(); });
            Batch& batch = *open_.front();
            if (--batch.helpers <= 0 || batch.next.load(std::memory_order_relaxed) >= batch.jobs)
                open_.pop_front();
            ++batch.inside;
            hold.unlock();
            Share(batch);
            hold.lock();
            if (--batch.inside == 0 && batch.done == batch.jobs) batch.finished.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::list<Batch*> open_;  // batches that workers may still join, oldest first
    int workers_ = 0;
};

}  // namespace

void ParallelFor(int jobs, int threads, const std::function<void(int)>& job) {
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, std::max(jobs, 1));
    if (threads == 1) {
        for (int j = 0; j < jobs; ++j) job(j);
        return;
    }
    // Never destroyed: its threads wait for work until the process ends.
    static auto* pool = new Pool();
    pool->Run(jobs, threads, job);
}

}  // namespace tools
