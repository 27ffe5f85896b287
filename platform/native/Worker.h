#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zv::platform {

/// One thread that runs jobs in the order given. Jobs and completions are destroyed on the main thread.
class Worker {
 public:
  Worker();
  /// Runs the jobs that are still queued.
  ~Worker();

  /// Either function may be empty.
  void Add(std::function<void()> work, std::function<void()> done);
  /// Runs the completions of the jobs that have finished so far. What a job threw is thrown here, in place of its
  /// completion; the later ones wait for the next call.
  void RunCompletions();
  void WaitUntilIdle();
  /// Waits until idle and drops the completions.
  void Finish();

 private:
  struct Job {
    std::function<void()> work;
    std::function<void()> done;
    std::exception_ptr failure;
  };

  void Run();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _jobs;
  size_t _finishedCount = 0;  // How many of the first jobs have run.
  bool _isStopping = false;
  std::thread _thread;
};

}  // namespace zv::platform
