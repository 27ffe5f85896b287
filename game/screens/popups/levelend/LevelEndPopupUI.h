#pragma once

#include "engine/core/AppLocal.h"
#include "game/screens/PopupUI.h"
#include "game/screens/popups/levelend/LevelEndPopupVariantUI.h"

namespace zv {

/// Shows how a level of the level flow went, through content that it makes from `Prefab` at each opening. When it
/// has closed, the level flow goes on to the next level.
class LevelEndPopupUI : public PopupUI {
 public:
  static inline AppLocal<Event<>> OnLevelEndPopUpOpening;

  /// The popup, with the training-day board as its content.
  static LevelEndPopupUI& AddTo(GameObject& popups);

  explicit LevelEndPopupUI(LevelEndContent prefab)
      : PopupUI(PopupTypes::LevelCompletePopup), Prefab(std::move(prefab)) {}

  /// The content of the next opening.
  LevelEndContent Prefab;

 private:
  void OnInitialize() override { Object().SetActive(false); }
  void OnBeforeOpen(const ScreenParameters& parameters) override;
  void OnAfterOpen(const ScreenParameters& parameters) override;
  void OnAfterClose() override;

  Ref<LevelEndPopupVariantUI> _currentPopupObject;
};

}  // namespace zv
