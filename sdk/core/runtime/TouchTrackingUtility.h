#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"

namespace zv::sdk {

/// Reports once a frame when the latest finger on the screen has landed or lifted, with the number of fingers, before
/// any component's step.
class TouchTrackingUtility {
 public:
  static inline AppLocal<Event<int>> TouchDownTracked;
  static inline AppLocal<Event<int>> TouchUpTracked;

  static void Initialize();
};

}  // namespace zv::sdk
