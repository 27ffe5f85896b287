#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "platform/Window.h"

namespace zv {

/// Typing, for the one text field at a time that holds the keyboard. While one does, the window sends letters and
/// editing keys, and a phone shows its keyboard.
class TextEntry {
 public:
  struct Receiver {
    std::function<void(std::string_view text)> typed;
    std::function<void(platform::EditKey key)> keyPressed;
    /// Another took the keyboard, or the owner let it go.
    std::function<void()> lost;
  };

  /// Gives `owner` the keyboard, in place of whoever held it. It goes when the owner dies.
  static void Take(const Trackable& owner, Receiver receiver);
  /// Lets the keyboard go if `owner` holds it.
  static void Release(const Trackable& owner);
  static bool IsHeldBy(const Trackable& owner);

 private:
  friend class Application;
  /// Hands the frame's Typed and KeyPressed events to the holder.
  static void Deliver(const platform::WindowEvent& event);
};

}  // namespace zv
