#pragma once
// Jobs shared out over threads, for the tools' steps that split into independent pieces.
#include <functional>

namespace tools {

// Runs job(0) ... job(jobs - 1) on up to `threads` threads (0: every core), the calling thread
// among them, and returns when all are done; the first exception a job threw is thrown again
// here. The threads are started once and kept for the process; calls from several threads at
// once share them.
void ParallelFor(int jobs, int threads, const std::function<void(int job)>& job);
// Starts the kept threads for calls of up to `threads` threads, from a thread of its own, so
// that the calling thread goes on at once and the first call finds them running.
void StartThreads(int threads);

}  // namespace tools
