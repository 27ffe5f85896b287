#pragma once

#include "game/screens/BaseUI.h"
#include "game/screens/ScreenTypes.h"

namespace zv {

/// A screen that stays up during play. One is open at a time.
class PanelUI : public BaseUI {
 public:
  PanelTypes PanelType() const { return _type; }

 protected:
  explicit PanelUI(PanelTypes type) : _type(type) {}

 private:
  PanelTypes _type;
};

}  // namespace zv
