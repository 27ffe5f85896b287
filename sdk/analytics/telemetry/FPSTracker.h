#pragma once

#include <array>
#include <optional>

#include "engine/core/Time.h"
#include "sdk/core/Value.h"

namespace zv::sdk {

/// Frame-rate statistics over a level, from one sample a second: the rounded mean of that second's frames.
class FPSTracker {
 public:
  /// Forgets the earlier samples.
  void StartFPSTracking();
  void FinishFPSTracking();
  /// Counts a frame of this many real seconds, if tracking runs. Never allocates.
  void FPSTracking(float frameSeconds);

  /// The mean, the extremes, the median and the quartiles, each -1 without a sample, and the interval's ends.
  ValueMap ToParameters() const;

 private:
  static constexpr int kHighestRate = 1000;

  struct Period {
    double seconds = 0;
    double sumOfRates = 0;
    int frames = 0;
  };

  /// The sample at this position in ascending order, or -1 when there is none.
  int SampleAt(int position) const;

  /// A histogram in place of a list, so that a level may last for ever.
  std::array<int, kHighestRate + 1> _samplesByRate{};
  Period _period;
  std::optional<DateTime> _startTime;
  std::optional<DateTime> _endTime;
  bool _running = false;
};

}  // namespace zv::sdk
