#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Place.h"
#include "game/kit/Countdown.h"

namespace zv::kit {

/// A countdown shown as a stopwatch and a bar that empties, and reddens towards the end.
///
///     auto& countdown = playArea.Add<kit::Countdown>();
///     auto& bar = kit::CountdownBar::AddTo(playArea, Place::Top({0, -40}, {860, 90}), countdown);
///     bar.Shake();  // full again
class CountdownBar : public Component {
 public:
  static CountdownBar& AddTo(GameObject& parent, const Place& place, const Countdown& countdown);

  CountdownBar(const Countdown& countdown, Image& fill) : _countdown(countdown), _fill(fill) {}

  /// A jolt, as the bar fills again.
  void Shake();

 private:
  void OnUpdate() override;

  const Countdown& _countdown;
  Image& _fill;
};

}  // namespace zv::kit
