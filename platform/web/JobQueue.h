#pragma once

#include <deque>
#include <functional>

namespace zv::platform {

/// The worker of a program without threads: its jobs run, in order, in the time that the frames leave.
class JobQueue {
 public:
  void Add(std::function<void()> work, std::function<void()> done);
  /// Runs the next job; false when there was none.
  bool RunOne();
  void RunAll();
  /// Runs the completions of the jobs that have run.
  void RunCompletions();
  /// Runs the remaining jobs, and none of the completions.
  void Finish();

 private:
  struct Job {
    std::function<void()> work;
    std::function<void()> done;
  };

  std::deque<Job> _waiting;
  std::deque<std::function<void()>> _completions;
};

}  // namespace zv::platform
