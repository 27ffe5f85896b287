/*
 * Runs jobs on the caller's own thread. RunOne takes a job from one queue and puts its completion
 * into a second, which RunCompletions empties.
 */
#include "platform/web/JobQueue.h"

#include <exception>

namespace zv::platform {

void JobQueue::Add(std::function<void()> work, std::function<void()> done) {
  _waiting.push_back({std::move(work), std::move(done)});
}

bool JobQueue::RunOne() {
  if (_waiting.empty()) return false;
  Job job = std::move(_waiting.front());
  _waiting.pop_front();
  try {
    if (job.work) job.work();
  } catch (...) {
    // Thrown again among the completions, where the frame logs it.
    job.done = [failure = std::current_exception()] { std::rethrow_exception(failure); };
  }
  if (job.done) _completions.push_back(std::move(job.done));
  return true;
}

void JobQueue::RunAll() {
  while (RunOne()) {
  }
}

void JobQueue::RunCompletions() {
  while (!_completions.empty()) {
    const std::function<void()> done = std::move(_completions.front());
    // Removed before it runs: if it throws, it is not repeated, and the later ones stay queued.
    _completions.pop_front();
    done();
  }
}

void JobQueue::Finish() {
  RunAll();
  _completions.clear();
}

}  // namespace zv::platform
