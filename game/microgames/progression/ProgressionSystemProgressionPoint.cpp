/*
 * Passes the animator's "Closed" event on as PointClosed with the point itself as the argument, so
 * one listener can serve a whole row.
 */
#include "game/microgames/progression/ProgressionSystemProgressionPoint.h"

namespace zv::progression {

using Point = ProgressionSystemProgressionPoint;

void ProgressionSystemProgressionPoint::Initialize(const std::string&) {
  _animEventTriggerDetector.AnimEventOccured.Add(this, &Point::OnAnimEvent);
}

void ProgressionSystemProgressionPoint::OnAnimEvent(const std::string& name) {
  if (name == "Closed") PointClosed.Raise(*this);
}

void ProgressionSystemBarEndPoint::Initialize(const std::string& endPointSprite) {
  // The base call subscribes to the fill's end; without it this point would never report that it
  // filled.
  ProgressionSystemProgressionPoint::Initialize(endPointSprite);
  _image.SetSprite(endPointSprite);
}

}  // namespace zv::progression
