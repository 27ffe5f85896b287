#pragma once

#include "engine/core/AppLocal.h"
#include "game/screens/BaseUI.h"
#include "game/screens/ScreenTypes.h"

namespace zv {

/// A screen that lies over play. Any number can be open.
class OverlayUI : public BaseUI {
 public:
  /// The picture's resolution changed: overlays that place things by it should place them again.
  static inline AppLocal<Event<>> Updated;
  static void UpdateOverlays() { Updated->Raise(); }

  OverlayTypes OverlayType() const { return _type; }

 protected:
  explicit OverlayUI(OverlayTypes type) : _type(type) {}

 private:
  OverlayTypes _type;
};

}  // namespace zv
