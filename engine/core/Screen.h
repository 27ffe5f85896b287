#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace zv {

namespace platform {
struct WindowMetrics;
}

/// The screen as the game sees it: origin bottom-left and 1080 units wide, whatever the window. A window wider than
/// 9:16 shows a centred 9:16 column.
class Screen {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kMinHeight = 1920;
  static constexpr float kUnitsPerInch = 420;

  static float Height();
  static Vec2 Size() { return {kWidth, Height()}; }
  /// The part that no notch or home bar covers.
  static Bounds2D SafeArea();

  /// Where the screen lies in the window, in whole pixels.
  static Bounds2D Viewport();
  static float PixelsPerUnit();
  static Vec2 FromPixels(Vec2 pixels);
  static Vec2 ToPixels(Vec2 units);

  static Event<>& Resized();

 private:
  friend class Application;
  static void Fit(const platform::WindowMetrics& window);
};

}  // namespace zv
