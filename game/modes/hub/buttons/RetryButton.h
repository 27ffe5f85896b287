#pragma once

#include "engine/ui/Button.h"
#include "game/kit/Motion.h"

namespace zv {

/// The key that plays the same game again.
class RetryButton : public Component {
 public:
  explicit RetryButton(Button& button) : _button(button) {}

  Button& GetButton() const { return _button; }
  void Open() { kit::PopIn(Object()); }
  void Close() { Object().SetActive(false); }

 private:
  Button& _button;
};

}  // namespace zv
