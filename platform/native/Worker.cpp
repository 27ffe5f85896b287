/*
 * Runs jobs on one thread and their completions on the thread that calls RunCompletions. Both
 * share a deque under the mutex: its first _finishedCount jobs have run and await their
 * completions, the others have yet to run.
 */
#include "platform/native/Worker.h"

namespace zv::platform {

Worker::Worker() : _thread([this] { Run(); }) {}

Worker::~Worker() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void Worker::Add(std::function<void()> work, std::function<void()> done) {
  const std::lock_guard lock(_mutex);
  _jobs.push_back({std::move(work), std::move(done)});
  _changed.notify_all();
}

void Worker::RunCompletions() {
  std::unique_lock lock(_mutex);
  // Jobs that finish during this call wait for the next one. The second condition covers a
  // completion that calls Finish and so empties the queue.
  for (size_t left = _finishedCount; left > 0 && _finishedCount > 0; --left) {
    {
      const Job job = std::move(_jobs.front());
      _jobs.pop_front();
      --_finishedCount;
      // Completions run without the mutex, so they may call Add. The inner scope also destroys the
      // job before the mutex is taken again.
      lock.unlock();
      if (job.failure) std::rethrow_exception(job.failure);
      if (job.done) job.done();
    }
    lock.lock();
  }
}

void Worker::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _finishedCount == _jobs.size(); });
}

void Worker::Finish() {
  WaitUntilIdle();
  // Declared before the lock, so the jobs are destroyed after the mutex is released.
  std::deque<Job> dropped;
  const std::lock_guard lock(_mutex);
  dropped.swap(_jobs);
  _finishedCount = 0;
}

void Worker::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _finishedCount < _jobs.size() || _isStopping; });
    // Stopping alone does not end the loop: the queued jobs run first.
    if (_finishedCount == _jobs.size()) return;
    Job& job = _jobs[_finishedCount];  // A deque keeps its elements in place while its ends change.
    lock.unlock();
    try {
      if (job.work) job.work();
    } catch (...) {
      job.failure = std::current_exception();
    }
    lock.lock();
    ++_finishedCount;
    _changed.notify_all();
  }
}

}  // namespace zv::platform
