#pragma once

#include "engine/ui/Text.h"
#include "game/screens/popups/levelend/LevelEndPopupVariantUI.h"

namespace zv {

/// The banner with the level's number behind its caption, and a burst of particles for a won level.
class LevelCompletePopupUIVariant : public LevelEndPopupVariantUI {
 public:
  static LevelEndContent Prefab();

  LevelCompletePopupUIVariant(GameObject& mainObject, Animator& animator, Text& levelText)
      : LevelEndPopupVariantUI(mainObject, animator), _levelText(levelText) {}

  void Initialize(const ScreenParameters& parameters) override;

 private:
  Text& _levelText;
};

/// The plain banner, which says how the level went.
LevelEndContent BannerPrefab();

}  // namespace zv
