#include "sdk/core/runtime/TouchTrackingUtility.h"

#include "engine/input/Touches.h"

namespace zv::sdk {
namespace {

// Only the latest finger is looked at: one that lands or lifts while a later one is held goes unreported.
void TrackLatestTouch() {
  if (Touches::Count() == 0) return;
  const Touch& latest = Touches::All().back();
  if (latest.began) TouchTrackingUtility::TouchDownTracked->Raise(Touches::Count());
  if (latest.ended) TouchTrackingUtility::TouchUpTracked->Raise(Touches::Count());
}

}  // namespace

void TouchTrackingUtility::Initialize() { Touches::Routed().Add(&TrackLatestTouch); }

}  // namespace zv::sdk
