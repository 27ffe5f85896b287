#pragma once

#include "engine/animation/Tween.h"
#include "game/screens/PopupUI.h"

namespace zv {

/// Covers the game while the device is offline. ConnectionCheckerManager opens and closes it, past the registry.
class NoConnectionPopupUI : public PopupUI {
 public:
  static NoConnectionPopupUI& AddTo(GameObject& popups);

  explicit NoConnectionPopupUI(GameObject& card) : PopupUI(PopupTypes::NoConnectionPopup), _popupParent(card) {}

 private:
  void OnInitialize() override;
  void OnBeforeOpen(const ScreenParameters&) override;
  void OnBeforeClose() override;
  void ScaleTo(bool isOpen, Ease ease);

  GameObject& _popupParent;
  Tween _scaling;
  /// Changes only when a scaling has ended, so that a flickering connection is not reported at every flicker.
  bool _hasSettledOpen = false;
};

}  // namespace zv
