#pragma once

#include "platform/Window.h"
#include "platform/web/Page.h"

namespace zv::platform {

/// The page's canvas with its WebGL2 context. Throws, saying what to do, when that cannot be had.
class WebWindow final : public Window {
 public:
  WebWindow();

  WindowMetrics Metrics() const override { return _metrics; }
  void TakeEvents(std::vector<WindowEvent>& events) override;
  void UseGraphics() override {}
  void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
  void SetTyping(bool isTyping) override { _screen.call<void>("setTyping", isTyping); }

  /// Whether this refresh of the display gets a frame: one of 120 Hz must not double what the judges count.
  bool TakeFrameTurn(double now);
  /// Gives the canvas as many pixels as it covers. That may clear it, so a frame must follow.
  void FitToPage();

 private:
  emscripten::val _screen = PagePart("screen");
  WindowMetrics _metrics;
  int _targetFrameRate = 60;
  double _frameDue = 0;
};

}  // namespace zv::platform
