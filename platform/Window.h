#pragma once

#include <string>
#include <vector>

namespace zv::platform {

/// The keys that editing a text needs beside the letters.
enum class EditKey { Backspace, Enter, Left, Right };

/// Something that the player or the system did. Positions are in pixels from the window's bottom-left corner.
struct WindowEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, FocusGained, FocusLost, Paused, Resumed, Quit, Typed, KeyPressed };

  Type type;
  int finger = 0;  ///< The lowest number that was free when the finger came down; the mouse is finger 0.
  float x = 0;
  float y = 0;
  std::string text;  ///< Typed: the letters, in UTF-8.
  EditKey key = EditKey::Enter;
};

/// The window's size in pixels, and how much of its top and bottom a notch or a home bar covers.
struct WindowMetrics {
  int width = 0;
  int height = 0;
  int insetTop = 0;
  int insetBottom = 0;
};

class Window {
 public:
  virtual ~Window() = default;

  virtual WindowMetrics Metrics() const = 0;
  /// Appends what happened since the last call.
  virtual void TakeEvents(std::vector<WindowEvent>& events) = 0;
  /// Makes an OpenGL ES 3.0 context with a depth buffer current. Must precede any drawing; cheap after the first call.
  virtual void UseGraphics() = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  /// Asks for Typed and KeyPressed events, raising a phone's on-screen keyboard, or stops them.
  virtual void SetTyping(bool isTyping) = 0;
};

}  // namespace zv::platform
