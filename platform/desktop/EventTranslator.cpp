/*
 * Turns one SDL event at a time into a window event, or into nothing if it has no meaning here.
 * Mouse and fingers share a table of ten slots, and the index of a slot is the number that a touch
 * carries from press to release. Positions are first brought to a range of 0 to 1 and then scaled
 * to pixels, with y counted from the bottom.
 */
#include "platform/desktop/EventTranslator.h"

#include <SDL_events.h>

#include <algorithm>

namespace zv::platform {
namespace {

using Type = WindowEvent::Type;

// Gives the mouse a source of its own, apart from the fingers of touch devices.
constexpr std::pair<int64_t, int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

std::optional<WindowEvent> TranslateWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{Type::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent{Type::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return WindowEvent{Type::Paused};
    case SDL_WINDOWEVENT_RESTORED:
    // Maximising a visible window also lands here, so Resumed can come without a Paused before it.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowEvent{Type::Resumed};
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> TranslateKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return WindowEvent{.type = Type::KeyPressed, .key = EditKey::Backspace};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return WindowEvent{.type = Type::KeyPressed, .key = EditKey::Enter};
    case SDLK_LEFT:
      return WindowEvent{.type = Type::KeyPressed, .key = EditKey::Left};
    case SDLK_RIGHT:
      return WindowEvent{.type = Type::KeyPressed, .key = EditKey::Right};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<WindowEvent> EventTranslator::Translate(const SDL_Event& event, Extent extent) {
  const auto mouse = [&](Type type, float x, float y) {
    // The mouse comes in points: x = 135 in a window 270 points wide becomes 0.5. Fingers already
    // come as fractions.
    return Touch(type, kMouse, x / extent.pointWidth, y / extent.pointHeight, extent);
  };
  const auto finger = [&](Type type) {
    return Touch(type, {event.tfinger.touchId, event.tfinger.fingerId}, event.tfinger.x, event.tfinger.y, extent);
  };

  switch (event.type) {
    case SDL_QUIT:
      return WindowEvent{Type::Quit};
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Without this, releasing another button would end the touch that the left one holds.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::TouchDown : Type::TouchUp, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // Moves with no button held end in Touch, which finds no slot for them.
      return mouse(Type::TouchMove, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return finger(Type::TouchDown);
    case SDL_FINGERMOTION:
      return finger(Type::TouchMove);
    case SDL_FINGERUP:
      return finger(Type::TouchUp);
    case SDL_TEXTINPUT:
      return WindowEvent{.type = Type::Typed, .text = event.text.text};
    case SDL_KEYDOWN:
      // Edit keys count only while text is being typed. A held key repeats, and each repeat counts
      // as a press.
      return SDL_IsTextInputActive() ? TranslateKey(event.key.keysym.sym) : std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<WindowEvent> EventTranslator::Touch(Type type, Source source, float x, float y, Extent extent) {
  // The mouse may use slot 0 only, so its press is ignored while a finger holds that slot.
  const auto end = source == kMouse ? _fingers.begin() + 1 : _fingers.end();
  auto slot = std::find(_fingers.begin(), end, source);
  // A new press takes the lowest free slot. If fingers hold 0 and 1 and the first lifts, the next
  // finger becomes 0 while the other stays 1.
  if (type == Type::TouchDown && slot == end) slot = std::find(_fingers.begin(), end, std::nullopt);
  // Reached by a move or release whose press was not taken, and by a press when no slot is free.
  if (slot == end) return std::nullopt;

  *slot = type == Type::TouchUp ? std::nullopt : std::optional(source);
  // A release frees its slot but still reports the number. With 800 pixels of height, y = 0.25
  // from the top becomes 600 from the bottom.
  return WindowEvent{type, static_cast<int>(slot - _fingers.begin()), x * extent.pixelWidth,
                     (1 - y) * extent.pixelHeight};
}

}  // namespace zv::platform
