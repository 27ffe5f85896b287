#pragma once

#include <optional>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/input/Touches.h"

namespace zv {

/// Turns the window's touches into pointer events, and holds the state behind Touches. The Application calls
/// BeginFrame, then Press, Move and Lift in the order in which they happened, then EndFrame.
class PointerRouter {
 public:
  static PointerRouter& Current();

  void BeginFrame();
  void Press(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Lift(int id, Vec2 position);
  /// Lets go of every finger, with no clicks.
  void CancelAll();
  void Cancel(int id);
  /// Sends the frame's drags, and tells handlers that have moved under a finger or away from it.
  void EndFrame();

 private:
  friend class Touches;

  /// What the router remembers of the touch with the same index.
  struct Route {
    Vec2 reported{0};  ///< The position in the last event.
    Ref<GameObject> hovered;
    bool isTaken = false;  ///< A DragTaker has it, and no other may take it.
    bool hasDragged = false;
  };

  std::optional<size_t> FindHeld(int id) const;
  PointerEvent EventOf(size_t finger) const;
  void Follow(size_t finger);
  void OfferToTakers(size_t finger);
  void Hover(size_t finger, GameObject* object);
  void Release(size_t finger, bool mayClick);

  std::vector<Touch> _touches;
  std::vector<Route> _routes;
  std::vector<Touches::Picker> _pickers;
  Event<const Touch&> _began;
  Event<> _routed;
  Ref<GameObject> _selected;
  Ref<GameObject> _lastPressed;
  Vec2 _position{0};
  bool _isMultiTouch = true;
};

}  // namespace zv
