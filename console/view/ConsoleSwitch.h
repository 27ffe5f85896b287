#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace zv::console {

/// The nearly invisible corner that switches the console's panels. It takes no touches itself, so that the game's own
/// key beneath it still works: a finger held still on it for kHoldSeconds switches, and that finger's press is then
/// taken from the key, which does not click.
class ConsoleSwitch final : public Widget {
 public:
  static constexpr float kHoldSeconds = 0.4f;

  Event<> Switched;

 private:
  void OnUpdate() override;

  std::optional<int> _finger;
  double _downAt = 0;
};

}  // namespace zv::console
