#pragma once

#include "engine/scene/Component.h"

namespace zv {

/// The game and level of the session, on the developer lines (DeveloperLines.h), under the frame-rate display's.
class GameNameGuiDisplay final : public Component {
 public:
  /// Its line: the one after the frame-rate display's last, which would otherwise lie over its first.
  static constexpr int kLine = 8;

 private:
  void OnCreate() override;
};

}  // namespace zv
