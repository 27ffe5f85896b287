#pragma once

#include "engine/core/AppLocal.h"
#include "game/screens/ContentPopupUI.h"
#include "game/screens/popups/secondchance/RewardedOptionPopupVariantUI.h"

namespace zv {

/// Offers a game that was lost a rewarded way out, through content that it makes from `Prefab` at each opening, and
/// passes the player's choice on to whoever listens: the game that opened it.
class RewardedOptionPopupUI : public ContentPopupUI<RewardedOptionPopupVariantUI> {
 public:
  static inline AppLocal<Event<>> OnRewardedOptionPopUpOpening;
  static inline AppLocal<Event<>> NoThanksClicked;
  static inline AppLocal<Event<>> WatchRewardedButtonClicked;

  /// The second-chance screen and the fail screen.
  static void AddTo(GameObject& popups);

  RewardedOptionPopupUI(PopupTypes type, RewardedOptionContent prefab) : ContentPopupUI(type, std::move(prefab)) {}

 private:
  void OnBeforeOpen(const ScreenParameters& parameters) override;
  void OnAfterOpen(const ScreenParameters&) override { _currentPopupObject->Initialize(); }
  void OnBeforeClose() override;
  void OnAfterClose() override { DestroyContent(); }
};

}  // namespace zv
