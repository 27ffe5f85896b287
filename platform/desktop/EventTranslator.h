#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/Window.h"

union SDL_Event;

namespace zv::platform {

/// Turns SDL's events into ours, and numbers the fingers.
class EventTranslator {
 public:
  /// How large the window is in pixels, and in the points in which SDL reports the mouse.
  struct Extent {
    int pixelWidth = 0;
    int pixelHeight = 0;
    int pointWidth = 0;
    int pointHeight = 0;
  };

  std::optional<WindowEvent> Translate(const SDL_Event& event, Extent extent);

 private:
  using Source = std::pair<int64_t, int64_t>;  // The device, and its own id of the finger.

  /// `x` and `y` go from 0 to 1, from the top left.
  std::optional<WindowEvent> Touch(WindowEvent::Type type, Source source, float x, float y, Extent extent);

  std::array<std::optional<Source>, 10> _fingers;
};

}  // namespace zv::platform
