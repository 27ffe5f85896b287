/*
 * Turns frame times into one rate for each second of play and summarises the rates of a level.
 * StartFPSTracking clears everything, FPSTracking fills a period and adds its mean to a histogram,
 * and ToParameters walks that histogram through SampleAt. A report may be taken while tracking
 * still runs.
 */
#include "sdk/analytics/telemetry/FPSTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace zv::sdk {
namespace {

constexpr double kSamplePeriod = 1;

int64_t EpochSeconds(std::optional<DateTime> time) {
  // Without an end yet, the interval ends now.
  return std::chrono::floor<std::chrono::seconds>(time.value_or(Time::UtcNow())).time_since_epoch().count();
}

}  // namespace

void FPSTracker::StartFPSTracking() {
  if (_running) Log::Error("FPS_TRACK_ALREADY_RUNNING!");
  *this = {};
  _running = true;
  _startTime = Time::UtcNow();
}

void FPSTracker::FinishFPSTracking() {
  _running = false;
  _endTime = Time::UtcNow();
}

void FPSTracker::FPSTracking(float frameSeconds) {
  if (!_running || frameSeconds <= 0) return;
  _period.seconds += frameSeconds;
  _period.sumOfRates += 1.0 / frameSeconds;
  ++_period.frames;
  if (_period.seconds < kSamplePeriod) return;

  // The clamp keeps the index inside the array. Frames of 0.25 and 0.75 s have rates 4 and 1.33,
  // whose mean counts as 3.
  ++_samplesByRate[std::lrint(std::min<double>(_period.sumOfRates / _period.frames, kHighestRate))];
  _period = {};
}

int FPSTracker::SampleAt(int position) const {
  for (int rate = 0; position >= 0 && rate <= kHighestRate; ++rate) {
    position -= _samplesByRate[rate];
    if (position < 0) return rate;
  }
  return -1;
}

ValueMap FPSTracker::ToParameters() const {
  int count = 0;
  int64_t sum = 0;
  for (int rate = 0; rate <= kHighestRate; ++rate) {
    count += _samplesByRate[rate];
    sum += int64_t{rate} * _samplesByRate[rate];
  }
  // Rounds up to a rank and makes it zero-based: of 10 samples, positions 2 and 7. Without samples
  // it gives -1, for which SampleAt also returns -1.
  const auto quartile = [&](int which) { return SampleAt((which * count + 3) / 4 - 1); };
  return {{"average_fps", count > 0 ? static_cast<int>(sum / count) : -1},
          {"median_fps", (SampleAt((count - 1) / 2) + SampleAt(count / 2)) / 2},
          {"min_fps", SampleAt(0)},
          {"max_fps", SampleAt(count - 1)},
          {"first_quartile_fps", quartile(1)},
          {"third_quartile_fps", quartile(3)},
          {"interval_start_ts", EpochSeconds(_startTime)},
          {"interval_end_ts", EpochSeconds(_endTime)}};
}

}  // namespace zv::sdk
