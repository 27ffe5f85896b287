#pragma once

#include <functional>

#include "sdk/core/runtime/Timer.h"

namespace zv::sdk {

/// Repeats a failed load after ever longer waits, those of ARRAY_INT_AD_REQUEST_GAPS. The last wait repeats for ever.
class LoadBackoff {
 public:
  explicit LoadBackoff(std::function<void()> load) { _retryTimer.SetOnComplete(std::move(load)); }

  void RetryLater();
  /// The next failure gets the shortest wait again.
  void Reset() { _retryIndex = 0; }

 private:
  Timer _retryTimer;
  size_t _retryIndex = 0;
};

}  // namespace zv::sdk
