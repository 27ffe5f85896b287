/*
 * Builds the offline popup hidden, then scales its card up and down as it opens and closes.
 * _hasSettledOpen ties the steps together: ScaleTo changes it when a scaling completes, and the
 * open and close hooks read it to decide whether to send an analytic event.
 */
#include "game/screens/popups/NoConnectionPopupUI.h"

#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

constexpr float kScaleTime = 0.2f;

}  // namespace

NoConnectionPopupUI& NoConnectionPopupUI::AddTo(GameObject& popups) {
  GameObject& screen = AddScreen(popups, "NoConnectionPopup", theme::kPopupOrder);
  screen.SetActive(false);
  kit::Scrim(screen);
  return screen.Add<NoConnectionPopupUI>(AddMessageCard(
      screen, {"wifi_off", kCoral, "No connection", "Check your internet connection. The game goes on by itself."}));
}

void NoConnectionPopupUI::OnInitialize() { _popupParent.SetLocalScale(0); }

// A reopening while the card still shrinks finds the flag true, so it sends no second open event
// but still scales the card up.
void NoConnectionPopupUI::OnBeforeOpen(const ScreenParameters&) {
  if (!_hasSettledOpen) sdk::TembrixSDK::SendAnalyticEvent("NoConnectionPopUp_Open", {}, sdk::kWithGameProgress);
  ScaleTo(true, Ease::OutBack);
}

void NoConnectionPopupUI::OnBeforeClose() {
  if (!_hasSettledOpen) return;
  sdk::TembrixSDK::SendAnalyticEvent("NoConnectionPopUp_Close", {}, sdk::kWithGameProgress);
  ScaleTo(false, Ease::InBack);
}

// In real time: the consent dialog or an ad may have stopped the game's.
void NoConnectionPopupUI::ScaleTo(bool isOpen, Ease ease) {
  // Without this, an earlier scaling could run on beside the new one and set the flag for the
  // wrong direction.
  _scaling.Cancel();
  _scaling = Tween::Scale(_popupParent, isOpen ? 1.0f : 0.0f, kScaleTime).SetEase(ease).Unscaled();
  _scaling.OnComplete([this, isOpen] { _hasSettledOpen = isOpen; });
}

}  // namespace zv
