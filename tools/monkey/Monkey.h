#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "tools/harness/Harness.h"

namespace zv::monkey {

/// What the monkey found wrong, with the actions that led there.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How the ads behave in a run; each seed picks one.
enum class AdWeather { House, NoFill, Flaky };

/// A restless child with several fingers in front of the whole game: it opens games and versus matches, taps, drags,
/// rests, leaves and comes back, plays a run properly now and then, and closes the game and opens it again. After
/// every action it checks that nothing logged an exception or a failed assertion, and after every while that the main
/// menu can still be reached. The same seed plays the same way.
///
///     Harness hands(Monkey::OptionsFor(seed));
///     Monkey(hands, seed).Play(10 * 60);   // throws a Fault
class Monkey {
 public:
  static AdWeather WeatherOf(uint64_t seed) { return static_cast<AdWeather>(seed % 3); }
  static HarnessOptions OptionsFor(uint64_t seed);

  Monkey(Harness& hands, uint64_t seed);

  /// Boots the game and plays it for `seconds` of game time, not counting time spent in the background.
  void Play(double seconds);

 private:
  void Boot();
  void StartSomething();
  void Act();
  void ReachHome();

  void TapButton();
  void TapTwoButtons();
  void TapAnywhere();
  void Drag();
  void Fingers();
  void Rest();
  void Leave();
  void LeaveMidTouch();
  void PlayProperly();
  void Reopen();

  Vec2 AnyPoint();
  double Played() const;
  void Record(std::string action);
  void Check();
  [[noreturn]] void Fail(const std::string& what);

  Harness& _hands;
  uint64_t _seed;
  RandomStream _dice;
  double _playedInEarlierRuns = 0;
  double _backgroundSeconds = 0;  ///< Of this run.
  size_t _logLinesChecked = 0;
  std::deque<std::string> _lastActions;
};

}  // namespace zv::monkey
