/*
 * Keeps the day's progress in preferences and derives the day from the time elapsed since the
 * install stamp. InitializeDailyChallenges_Data has to run first, because without a readable stamp
 * the elapsed time stays near zero. CalculateTheTime then compares the day number with the saved
 * one and clears the day's record when they differ. Passed stages form a string of digits, which
 * the prize check and the stage check both read.
 */
#include "game/framework/data/DailyChallenges_Data.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/TextFormat.h"
#include "engine/storage/Preferences.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/Saved.h"

namespace zv {
namespace {

constexpr std::string_view kInstallTime = "C_IT";
constexpr SavedFlag kIsInstallSettingsDone{"C_JI"};
constexpr SavedInt kChallengeDay{"C_CD"};
constexpr SavedInt kCompletedDayIndex{"C_DI"};
constexpr std::string_view kCompletedIndexString = "C_CI";
constexpr SavedFlag kPrizeCollected{"C_PC"};

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// From 0001-01-01 to 1970-01-01.
constexpr Ticks kTicksBeforeEpoch{621'355'968'000'000'000};
constexpr Ticks kLatestTicks{3'155'378'975'999'999'999};  ///< The last instant of the year 9999.
// The latest allowed tick count is below 2^62, so the two top bits are free to carry the kind of
// clock.
constexpr uint64_t kLocalMark = uint64_t{1} << 63;
constexpr uint64_t kKindBits = uint64_t{3} << 62;

constexpr std::chrono::hours kDay{24};

std::string TargetKey(int index) { return "TARGET_SCORE_" + std::to_string(index); }

}  // namespace

void DailyChallenges_Data::InitializeDailyChallenges_Data() {
  // The flag alone is not enough: a stamp that does not decode is replaced, which restarts the
  // count of days from now.
  if (kIsInstallSettingsDone.Get() && DecodeInstallTime(Preferences::GetString(kInstallTime))) return;
  Preferences::SetString(kInstallTime, EncodeInstallTime(Time::UtcNow()));
  kIsInstallSettingsDone.Set(true);
}

void DailyChallenges_Data::CalculateTheTime() {
  const auto days = static_cast<int>(std::chrono::duration_cast<std::chrono::days>(ReturnElapsedTime()).count());
  // Within one day this returns early, so repeated calls keep the passed stages and the prize.
  // After five days away the saved day jumps by 5, but the package index grows by 1. Target scores
  // are not cleared here.
  if (kChallengeDay.Get() == days) return;
  kChallengeDay.Set(days);
  kCompletedDayIndex.Add(1);
  Preferences::SetString(kCompletedIndexString, "");
  kPrizeCollected.Set(false);
}

std::chrono::milliseconds DailyChallenges_Data::ReturnElapsedTime() const { return Time::UtcNow() - InstallTime(); }

std::string DailyChallenges_Data::TimeUntilNextDay() const {
  // With the clock set before the install, the elapsed time is negative and so would be the
  // remainder; it counts as the start of a day instead.
  const auto intoDay = std::max(ReturnElapsedTime(), std::chrono::milliseconds(0)) % kDay;
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(intoDay).count();
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(intoDay).count() % 60;
  // At 5 h 20 min into the day this gives 18 h 40 min. On a full hour the minutes show 59, so that
  // 60 never appears.
  return FormatText("{0} h {1} min", 23 - hours, minutes == 0 ? 59 : 60 - minutes);
}

void DailyChallenges_Data::OneMoreTaskCompleted(int taskIndex) {
  // The range check protects the one-digit format: a 10 would be read back as stages 1 and 0.
  if (taskIndex < 0 || taskIndex >= kMostStages || !ReturnIfTaskIndexEnable(taskIndex)) return;
  Preferences::SetString(kCompletedIndexString, ReturnTodaysCompletedTasks() + std::to_string(taskIndex));
}

bool DailyChallenges_Data::ReturnIfTaskIndexEnable(int index) const {
  const std::string passed = ReturnTodaysCompletedTasks();
  // An index outside 0 to 9 matches no digit, so it counts as still to be passed.
  return std::none_of(passed.begin(), passed.end(), [index](char digit) { return digit - '0' == index; });
}

std::string DailyChallenges_Data::ReturnTodaysCompletedTasks() const {
  return Preferences::GetString(kCompletedIndexString);
}

// Counted by stage, so that a save that recorded a stage twice still earns its prize.
bool DailyChallenges_Data::IsPrizeButtonAvailable() const {
  int passed = 0;
  // A record of "0012" counts as three stages, not four.
  for (int index = 0; index < kMostStages; ++index) passed += ReturnIfTaskIndexEnable(index) ? 0 : 1;
  return passed >= GameConfig::HowManyChallengesInOneDay() && !TodaysPrizeCollected();
}

void DailyChallenges_Data::PrizeCollected() { kPrizeCollected.Set(true); }
bool DailyChallenges_Data::TodaysPrizeCollected() const { return kPrizeCollected.Get(); }

float DailyChallenges_Data::GetTargetScoreOfTargetChallenge(int index) const {
  return Preferences::GetFloat(TargetKey(index));
}

void DailyChallenges_Data::SetTargetScoreOfTargetChallenge(int index, float value) {
  Preferences::SetFloat(TargetKey(index), value);
}

int DailyChallenges_Data::LastDayUserPlaysChallenge() const { return kChallengeDay.Get(); }
int DailyChallenges_Data::CompletedDayIndex() const { return kCompletedDayIndex.Get(); }

DateTime DailyChallenges_Data::InstallTime() const {
  return DecodeInstallTime(Preferences::GetString(kInstallTime)).value_or(Time::UtcNow());
}

std::string DailyChallenges_Data::EncodeInstallTime(DateTime utc) {
  const auto ticks =
      static_cast<uint64_t>((std::chrono::duration_cast<Ticks>(utc.time_since_epoch()) + kTicksBeforeEpoch).count());
  // The mark sets the sign bit, so the text is a negative number: 1970-01-01 becomes
  // "-8602016068854775808".
  return std::to_string(static_cast<int64_t>(ticks | kLocalMark));
}

std::optional<DateTime> DailyChallenges_Data::DecodeInstallTime(std::string_view text) {
  const std::optional<int64_t> stamp = ParseInt64(text);
  if (!stamp) return std::nullopt;
  // Both top bits are dropped, so a stamp reads the same whatever its mark. The result cannot be
  // negative, which leaves just the upper limit to check.
  const Ticks ticks{static_cast<int64_t>(static_cast<uint64_t>(*stamp) & ~kKindBits)};
  if (ticks > kLatestTicks) return std::nullopt;
  return DateTime(std::chrono::duration_cast<DateTime::duration>(ticks - kTicksBeforeEpoch));
}

}  // namespace zv
