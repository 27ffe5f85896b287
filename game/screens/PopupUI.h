#pragma once

#include "game/screens/BaseUI.h"
#include "game/screens/ScreenTypes.h"

namespace zv {

/// A screen that interrupts play. One is open at a time.
class PopupUI : public BaseUI {
 public:
  PopupTypes PopupType() const { return _type; }

 protected:
  explicit PopupUI(PopupTypes type) : _type(type) {}

 private:
  PopupTypes _type;
};

}  // namespace zv
