/*
 * Makes fresh content before each opening and forwards its two events to static ones, which the
 * second-chance and fail screens share, so a listener cannot tell from the event alone which
 * screen raised it.
 */
#include "game/screens/popups/secondchance/RewardedOptionPopupUI.h"

#include "game/kit/Theme.h"
#include "game/screens/ScreenParts.h"

namespace zv {

void RewardedOptionPopupUI::AddTo(GameObject& popups) {
  AddScreen(popups, "SecondChanceRetryPopup", theme::kPopupOrder)
      .Add<RewardedOptionPopupUI>(PopupTypes::SecondChanceRetryPopup, RewardedOptionRetryPrefab());
  AddScreen(popups, "SecondChanceSkipPopup", theme::kPopupOrder)
      .Add<RewardedOptionPopupUI>(PopupTypes::SecondChanceSkipPopup, RewardedOptionSkipPrefab());
}

void RewardedOptionPopupUI::OnBeforeOpen(const ScreenParameters&) {
  RewardedOptionPopupVariantUI& content = MakeContent();
  content.RetryButtonClicked.Add(this, [] { WatchRewardedButtonClicked->Raise(); });
  content.NoThanksButtonClicked.Add(this, [] { NoThanksClicked->Raise(); });
  OnRewardedOptionPopUpOpening->Raise();
}

void RewardedOptionPopupUI::OnBeforeClose() {
  // There may be no content to unhook, and the pointer must not be followed then.
  if (!_currentPopupObject) return;
  _currentPopupObject->RetryButtonClicked.RemoveAll(this);
  _currentPopupObject->NoThanksButtonClicked.RemoveAll(this);
}

}  // namespace zv
