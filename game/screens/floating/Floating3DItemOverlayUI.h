#pragma once

#include "game/screens/OverlayUI.h"

namespace zv {

class Floating3DItemOverlayUIElement;

/// An overlay that lets the first floating element below it drift about while it is open, each time from the middle.
class Floating3DItemOverlayUI : public OverlayUI {
 public:
  explicit Floating3DItemOverlayUI(OverlayTypes type) : OverlayUI(type) {}

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const ScreenParameters&) override;
  void OnAfterOpen(const ScreenParameters&) override;
  void OnAfterClose() override;

 private:
  Floating3DItemOverlayUIElement* _element = nullptr;
};

}  // namespace zv
