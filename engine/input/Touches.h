#pragma once

#include <functional>
#include <span>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace zv {

/// One finger in this frame, in screen units.
struct Touch {
  int id = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  bool began = false;       ///< It came down in this frame.
  bool ended = false;       ///< It lifted in this frame, perhaps the one in which it began.
  bool cancelled = false;   ///< It was let go in this frame because the application paused; `ended` is false.
  bool isPrimary = false;   ///< It came down while no other finger was held (see PointerEvent).
  Ref<GameObject> pressed;  ///< The object whose handlers got its press.
};

/// The fingers on the screen, whatever they touch. To get the touches on one object, be a PointerHandler.
class Touches {
 public:
  /// Finds the object whose collider is nearest at a point of the screen, or null. Only what lies on one of `layers`
  /// can win there, so it may answer null at once where nothing could.
  using Picker = std::function<GameObject*(Vec2 point, uint32_t layers)>;

  /// In the order in which they came down. A finger is still listed in the frame in which it lifts.
  static std::span<const Touch> All();
  static int Count() { return static_cast<int>(All().size()); }
  static bool AnyBegan();
  static bool AnyEnded();
  /// Where the latest finger is, or last was.
  static Vec2 Position();

  /// Raised for each finger that comes down, before any handler hears of its press, with `pressed` filled in.
  static Event<const Touch&>& Began();
  /// Raised once a frame, when its touches have been routed to their handlers and before any component steps.
  static Event<>& Routed();

  /// The object that got the latest press; null when that press met no handler.
  static GameObject* Selected();
  /// The latest object that got a press, if it still lives.
  static GameObject* LastPressed();

  /// The object whose handlers would get a press at this point now, or null.
  static GameObject* HandlerAt(Vec2 point);
  /// Adds a way to find objects where no interface takes the touch. The earliest that finds one wins.
  static void AddPicker(Picker picker);

  /// Lets go of a held finger with no click, as a pause does, for a gesture that claims it from what it pressed.
  static void Cancel(int id);

  static bool IsMultiTouch();
  /// Off: fingers that come down while another is held are ignored. It starts on.
  static void SetMultiTouch(bool enabled);
};

}  // namespace zv
