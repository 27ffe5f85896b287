#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"

namespace zv::sdk {

/// Reports when the latest finger on the screen lands or lifts, with the number of fingers, before the game hears of
/// it.
class TouchTrackingUtility {
 public:
  static inline AppLocal<Event<int>> TouchDownTracked;
  static inline AppLocal<Event<int>> TouchUpTracked;

  static void Initialize();
};

}  // namespace zv::sdk
