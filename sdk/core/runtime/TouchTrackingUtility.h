#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zv::sdk {

/// Reports when the latest finger on the screen lands or lifts, with the number of fingers, ahead of the game's
/// updates.
class TouchTrackingUtility : public Component {
 public:
  static inline AppLocal<Event<int>> TouchDownTracked;
  static inline AppLocal<Event<int>> TouchUpTracked;

  static void Initialize();

 private:
  void OnUpdate() override;
};

}  // namespace zv::sdk
