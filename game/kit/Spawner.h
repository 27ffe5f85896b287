#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace zv::kit {

/// A length of time that a game shortens as it goes on, by a step each time, while it is above its floor. It may end
/// just below the floor, by less than a step.
struct Pace {
  float seconds;
  float step;
  float floor;

  void Tighten() {
    if (seconds > floor) seconds -= step;
  }
};

/// Spawns in the rhythm of a pace, on delayed calls bound to its own object, so that cancelling the object's tweens
/// stops it as well. Each wait is as long as the pace at its start.
///
///     auto& spawner = Object().Add<kit::Spawner>(_interval, [this] { NewTarget(); });
///     spawner.Beat.Add(this, [this] { _interval.Tighten(); });
///     spawner.SpawnNowAndRepeat();
class Spawner : public Component {
 public:
  /// When a wait is over, just before the spawn: the moment to tighten the pace.
  Event<> Beat;

  Spawner(const Pace& interval, std::function<void()> spawn) : _interval(interval), _spawn(std::move(spawn)) {}

  /// Spawns at once, and again after each wait. A spawner that runs already starts afresh.
  void SpawnNowAndRepeat();
  /// Waits first.
  void SpawnAfterAWait();
  void Stop();

 private:
  void Wait();

  const Pace& _interval;
  std::function<void()> _spawn;
};

}  // namespace zv::kit
