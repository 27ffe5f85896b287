#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace zv::kit {

/// A bubble of help about a character, which lasts a few seconds once play is under way: raised when the help is
/// taken, it waits for `Count`, stays whole for four seconds, blinks for the last one and is gone. While it is up the
/// game lets what it guards pass.
///
///     auto& shield = kit::TimedShield::AddTo(runner, 0.9f, {0, 0.7f, 0});
///     shield.Raise();
///     shield.Count();  // at once, or when play starts
///     if (shield.IsUp()) return;
class TimedShield : public Component {
 public:
  static constexpr float kWholeSeconds = 4;
  static constexpr float kClosingSeconds = 1;

  /// It has begun to blink, a second before it goes.
  Event<> Closing;
  /// It is gone.
  Event<> Ended;

  /// A hidden bubble of `radius` about `center` of the wearer.
  static TimedShield& AddTo(GameObject& wearer, float radius, Vec3 center, Color color = Color::Hex(0x5CCBF2));

  /// Up and shown, without counting yet. Raising it again starts it afresh.
  void Raise();
  /// Starts the count of its seconds; it does nothing while the shield is down.
  void Count();
  bool IsUp() const { return _isUp; }

 private:
  void Lower();

  bool _isUp = false;
};

}  // namespace zv::kit
