#pragma once

#include <optional>

#include "platform/Window.h"
#include "platform/headless/OffscreenContext.h"

namespace zv::platform {

/// A window that nobody sees, whose events come from a script. It has no OpenGL context until something draws.
class HeadlessWindow final : public Window {
 public:
  explicit HeadlessWindow(WindowMetrics metrics) : _metrics(metrics) {}

  WindowMetrics Metrics() const override { return _metrics; }
  void TakeEvents(std::vector<WindowEvent>& events) override;
  void UseGraphics() override;
  void SetTargetFrameRate(int) override {}
  void SetTyping(bool isTyping) override { _isTyping = isTyping; }
  /// Whether a keyboard would be up now.
  bool IsTyping() const { return _isTyping; }

  /// Queues an event for the next frame.
  void Push(WindowEvent event) { _events.push_back(event); }
  void Resize(WindowMetrics metrics);
  /// Forgets the queued events and the OpenGL context, as the end of the process would.
  void Close();

 private:
  WindowMetrics _metrics;
  std::vector<WindowEvent> _events;
  std::optional<OffscreenContext> _context;
  bool _isTyping = false;
};

}  // namespace zv::platform
