#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/RewardedOffer.h"
#include "game/screens/popups/levelend/LevelEndPopupVariantUI.h"

namespace zv {

/// Offers three times the level's prize for a rewarded ad. A won ad pays it into the saved money and closes the
/// popup; a cut-short one closes it without; "No thanks" closes it at once.
class x3CollectPopupUIVariant : public LevelEndPopupVariantUI {
 public:
  static constexpr const char* kPlacement = "x3CollectPopup";
  static constexpr int kFactor = 3;

  static LevelEndContent Prefab();

  x3CollectPopupUIVariant(GameObject& mainObject, Animator& animator, Button& x3Button, Button& noThanksButton,
                          Text& amountText);

  void Initialize(const ScreenParameters& parameters) override;

 private:
  void OnAnimEventOccured(const std::string& key) override;
  void OnX3ButtonClicked();
  void OnRewardedAdWatched(bool rewarded);
  void OnNoThanksButtonClicked();

  Button& _x3Button;
  Button& _noThanksButton;
  Text& _amountText;
  RewardedOffer _video;
  bool _clickEnabled = true;
  int _score = 0;
};

}  // namespace zv
