#pragma once

#include "engine/core/AppLocal.h"
#include "game/screens/ContentPopupUI.h"
#include "game/screens/popups/levelend/LevelEndPopupVariantUI.h"

namespace zv {

/// Shows how a level of the level flow went, through content that it makes from `Prefab` at each opening. When it
/// has closed, the level flow goes on to the next level.
class LevelEndPopupUI : public ContentPopupUI<LevelEndPopupVariantUI> {
 public:
  static inline AppLocal<Event<>> OnLevelEndPopUpOpening;

  /// The popup, with the training-day board as its content.
  static LevelEndPopupUI& AddTo(GameObject& popups);

  explicit LevelEndPopupUI(LevelEndContent prefab)
      : ContentPopupUI(PopupTypes::LevelCompletePopup, std::move(prefab)) {}

 private:
  void OnBeforeOpen(const ScreenParameters& parameters) override;
  void OnAfterOpen(const ScreenParameters& parameters) override;
  void OnAfterClose() override;
};

}  // namespace zv
