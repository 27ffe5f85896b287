#pragma once

#include "engine/scene/Component.h"

namespace zv {

class DeveloperLines;

/// The game and level of the session, on the developer lines, under the frame-rate display's.
class GameNameGuiDisplay final : public Component {
 public:
  /// The line after the frame-rate display's last, which would otherwise lie over its first.
  static constexpr int kLine = 8;

  explicit GameNameGuiDisplay(DeveloperLines& lines) : _lines(lines) {}

 private:
  void OnUpdate() override;

  DeveloperLines& _lines;
};

}  // namespace zv
