/*
 * Follows one finger at a time from its first touch on the widget and raises Switched once it has
 * stayed inside the bounds for the hold time; lifting or leaving gives up the hold.
 */
#include "console/view/ConsoleSwitch.h"

#include "engine/core/Time.h"
#include "engine/input/Touches.h"

namespace zv::console {

void ConsoleSwitch::OnUpdate() {
  const Bounds2D bounds = GetRect().ScreenBounds();
  for (const Touch& touch : Touches::All()) {
    if (touch.began && !_finger && bounds.Contains(touch.position)) {
      _finger = touch.id;
      _downAt = Time::UnscaledNow();
    }
    // An empty _finger equals no id, so untracked touches stop here.
    if (touch.id != _finger) continue;
    if (touch.ended || touch.cancelled || !bounds.Contains(touch.position)) {
      _finger.reset();
    } else if (Time::UnscaledNow() - _downAt >= kHoldSeconds) {
      _finger.reset();
      Touches::Cancel(touch.id);
      Switched.Raise();
    }
  }
}

}  // namespace zv::console
