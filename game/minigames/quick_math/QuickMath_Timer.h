#pragma once

#include "engine/ui/Image.h"
#include "game/kit/Countdown.h"

namespace zv::quick_math {

/// The time limit of a question, shown as a bar that empties and reddens towards the end.
class QuickMath_Timer : public Component {
 public:
  QuickMath_Timer(const kit::Countdown& countdown, Image& fill) : _countdown(countdown), _fill(fill) {}

  /// A jolt: the bar is full again.
  void Shake();

 private:
  void OnUpdate() override;

  const kit::Countdown& _countdown;
  Image& _fill;
};

}  // namespace zv::quick_math
