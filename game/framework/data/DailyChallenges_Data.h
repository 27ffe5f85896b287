#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace zv {

/// The daily challenges' record and their day rule. A day lasts 24 hours from the first start, whatever the clock on
/// the wall says; each new day brings the next package of stages. Everything is kept in the preference store.
class DailyChallenges_Data {
 public:
  /// Stage indexes are kept as one digit each.
  static constexpr int kMostStages = 10;

  /// Stamps the first start, or a stamp that cannot be read, with the current time.
  void InitializeDailyChallenges_Data();

  /// Starts a new day when a whole day more has passed since the install than at the last change: the next package,
  /// no stage passed and no prize taken. Several days away bring one package further, not several.
  void CalculateTheTime();
  /// Since the first start.
  std::chrono::milliseconds ReturnElapsedTime() const;
  /// Hours and minutes until the next day, as "{0} h {1} min".
  std::string TimeUntilNextDay() const;

  /// Records a passed stage. A stage already passed today stays recorded once.
  void OneMoreTaskCompleted(int taskIndex);
  /// Whether the stage is still to be passed today.
  bool ReturnIfTaskIndexEnable(int index) const;
  /// Today's passed stages, one digit each, in the order passed.
  std::string ReturnTodaysCompletedTasks() const;
  /// All of today's stages are passed and the prize is not yet taken.
  bool IsPrizeButtonAvailable() const;
  void PrizeCollected();
  bool TodaysPrizeCollected() const;

  float GetTargetScoreOfTargetChallenge(int index) const;
  void SetTargetScoreOfTargetChallenge(int index, float value);

  /// Days from the install at the last day change.
  int LastDayUserPlaysChallenge() const;
  /// Counts the day changes; today's package is this modulo the number of packages.
  int CompletedDayIndex() const;
  /// The first start, as kept.
  DateTime InstallTime() const;

  /// The stamp's text form: 100-nanosecond ticks since 0001-01-01 of the UTC instant, with the highest bit marking it
  /// as taken from a local clock, as a signed decimal. Nothing when the text is not one.
  static std::string EncodeInstallTime(DateTime utc);
  static std::optional<DateTime> DecodeInstallTime(std::string_view text);
};

}  // namespace zv
