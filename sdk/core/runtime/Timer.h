#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace zv::sdk {

/// A countdown on unscaled time that leaves out the time spent in the background. It ends with its owner, so keep it
/// as a member: `_gap.SetDuration(30).SetOnComplete([this] { Load(); }).Start();`
class Timer : public Trackable {
 public:
  Timer& SetDuration(float seconds);
  /// The callback may restart or destroy the timer. One that returns a bool is the attempt of the retry mode.
  template <class Callback>
  Timer& SetOnComplete(Callback callback) {
    if constexpr (std::is_same_v<std::invoke_result_t<Callback&>, bool>) {
      _attempt = std::move(callback);
    } else {
      _onComplete = std::move(callback);
    }
    return *this;
  }
  /// Runs the timer again whenever its attempt returns false.
  Timer& RetryOnFail();
  /// As RetryOnFail; each retry waits for the next of these durations, going round.
  Timer& SetRetryDurationsOnFail(std::vector<int> seconds);

  /// Counts from now. A timer that is done stays so: use Restart.
  Timer& Start();
  void Restart();
  Timer& PauseTimer();
  Timer& ResumeTimer();
  /// Changes the duration; a timer that is done runs on if the new one has not passed yet.
  Timer& AlterDuration(float newDuration);

  bool IsDone() const { return _isDone; }
  /// Seconds since the start, or since the application's if there was none. It goes on growing when done.
  float ElapsedTime() const;
  float Duration() const { return _duration; }

 private:
  void Run();
  void OnUpdate();
  void OnBackground();
  void OnForeground();
  void Retry();

  float _duration = 0;
  double _startTime = 0;
  double _stopTimestamp = 0;
  double _totalStopDuration = 0;
  float _pausedElapsed = 0;
  bool _isListening = false;
  bool _isRunning = false;
  bool _isInBackground = false;
  bool _isDone = false;
  bool _isPaused = false;
  std::function<void()> _onComplete;
  std::function<bool()> _attempt;
  bool _retryOnFail = false;
  std::vector<int> _retryIntervals;
  size_t _retryCount = 0;
};

}  // namespace zv::sdk
