#pragma once

#include <chrono>
#include <memory>

#include "platform/Window.h"
#include "platform/desktop/EventTranslator.h"

struct SDL_Window;

namespace zv::platform {

/// A resizable portrait window with its OpenGL context. Throws, saying what to do, when either cannot be had.
class DesktopWindow final : public Window {
 public:
  DesktopWindow();

  WindowMetrics Metrics() const override;
  void TakeEvents(std::vector<WindowEvent>& events) override;
  void UseGraphics() override {}
  void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
  void SetTyping(bool isTyping) override;

  /// Shows what was drawn, and returns when the next frame is due.
  void Present();
  /// Sleeps until there is an event, or for a moment; for the time in which there is nothing to show.
  void Idle();

 private:
  struct Video {
    Video();
    ~Video();
  };

  EventTranslator::Extent Extent() const;
  std::chrono::nanoseconds FrameInterval() const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  EventTranslator _translator;
  int _targetFrameRate = 60;
  bool _waitsForDisplay = false;
  std::chrono::steady_clock::time_point _frameDue;
};

}  // namespace zv::platform
