#include "sdk/core/runtime/TouchTrackingUtility.h"

#include "engine/input/Touches.h"

namespace zv::sdk {
namespace {

void RaiseIfLatest(Event<int>& event, const Touch& touch) {
  if (Touches::Count() > 0 && Touches::All().back().id == touch.id) event.Raise(Touches::Count());
}

}  // namespace

void TouchTrackingUtility::Initialize() {
  Touches::Began().Add([](const Touch& touch) { RaiseIfLatest(*TouchDownTracked, touch); });
  Touches::Ended().Add([](const Touch& touch) { RaiseIfLatest(*TouchUpTracked, touch); });
}

}  // namespace zv::sdk
