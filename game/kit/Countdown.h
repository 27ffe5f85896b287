#pragma once

#include <limits>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace zv::kit {

/// Time that runs out, in the per-frame update. It can be refilled, frozen for a while and cut short.
///
///     auto& countdown = Object().Add<kit::Countdown>();
///     countdown.Ended.Add(this, &Rules::TimeIsOver);
///     countdown.Start(10);
///     countdown.Add(2);     // a reward
///     countdown.Freeze(3);  // help
class Countdown : public Component {
 public:
  /// In the frame in which the time has run out; the countdown has stopped.
  Event<> Ended;

  /// Full, `seconds` long, and running.
  void Start(float seconds);
  /// Full, `seconds` long, and waiting.
  void Reset(float seconds);
  void Stop() { _isRunning = false; }
  /// More time; beyond the full length it makes the countdown longer.
  void Add(float seconds);
  /// Less time; at none it ends in the next frame.
  void Lose(float seconds) { _remaining = std::max(_remaining - seconds, 0.0f); }
  /// Holds the time for `seconds` of play, which add to a freeze still under way.
  void Freeze(float seconds) { _frozen += seconds; }
  /// Holds the time until Thaw: help that lasts until something happens in play.
  void Hold() { _frozen = std::numeric_limits<float>::infinity(); }
  /// Ends a freeze or a hold at once.
  void Thaw() { _frozen = 0; }
  bool IsFrozen() const { return _frozen > 0; }

  bool IsRunning() const { return _isRunning; }
  float Remaining() const { return _remaining; }
  float Length() const { return _length; }
  /// What is left of the full length, from 1 to 0.
  float Fraction() const;

 private:
  void OnUpdate() override;

  float _length = 0;
  float _remaining = 0;
  float _frozen = 0;
  bool _isRunning = false;
};

}  // namespace zv::kit
