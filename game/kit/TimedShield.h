#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zv {
class Animator;
}

namespace zv::kit {

/// Help that guards the player's piece for five seconds: a bubble round it that holds steady for four and blinks for
/// the last one, so that the end comes as no surprise. Help taken before play begins waits, shown, until `Run`.
///
///     auto& shield = kit::TimedShield::AddTo(ball, 0.6f, kPlayer);
///     shield.Raised.Add(this, [this] { _guarded = true; });   // and Dropped: false
///     shield.Raise();                                        // on at once
///     shield.Run();                                          // the five seconds begin
class TimedShield : public Component {
 public:
  static constexpr float kSteadySeconds = 4;
  static constexpr float kEndingSeconds = 1;

  /// The piece is guarded from now on.
  Event<> Raised;
  /// The time is over and the piece is bare again.
  Event<> Dropped;

  /// A bubble of `radius` round the middle of `holder`, hidden until raised.
  static TimedShield& AddTo(GameObject& holder, float radius, Color color);

  TimedShield(GameObject& bubble, GameObject& timer, Animator& animator)
      : _bubble(bubble), _timer(timer), _animator(animator) {}

  /// Shows the bubble and guards; the time waits for `Run`. Raising it again while it is up changes nothing.
  void Raise();
  /// Starts the time of a raised shield, once.
  void Run();
  /// Takes it down at once, as a run that is set up again does.
  void Drop();
  bool IsUp() const { return _isUp; }
  bool IsRunning() const { return _isRunning; }

 private:
  GameObject& _bubble;
  GameObject& _timer;  ///< Owns the delayed calls, which nothing else may cancel.
  Animator& _animator;
  bool _isUp = false;
  bool _isRunning = false;
};

}  // namespace zv::kit
