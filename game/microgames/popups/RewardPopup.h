#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "game/framework/microgame/MicroGameManager.h"
#include "game/input/AnimEventTriggerDetector.h"
#include "game/screens/IPlixScripts.h"

namespace zv {
class Image;
class Key;
class Text;
}  // namespace zv

namespace zv::popups {

/// What a popup's template shows. The animator has the clips "Start", "Open" (the reward was earned) and "Close", and
/// the last two end with the events "FinishWatched" and "FinishUnwatched".
struct PopupParts {
  GameObject& mainObject;
  Animator& animator;
  AnimEventTriggerDetector& animEventTrigger;
  Image& changeableShowRewardedObjectImage;
  Text* changeableShowRewardedObjectName = nullptr;
  /// The money button's key, which shows the price.
  Key* moneyText = nullptr;
  /// Turns behind the item while the popup is open.
  GameObject* rays = nullptr;
};

/// A popup that offers one item, and closes with an animation that says whether it was won. Its buttons are those of
/// the settings, each optional.
class RewardPopup : public MicroGameManager, public IPlixScripts {
 public:
  RewardPopup(MicroGameSettings settings, PopupParts parts);

 protected:
  /// How long after its closing clip should have ended the popup closes by itself, if the clip never said so.
  static constexpr float kFinishFallbackDelay = 0.5f;

  /// Listens to the animation, and shows the picture at that place of `sprites`, named after its art; a place outside
  /// the list shows none.
  void PrepareItem(const std::vector<std::string>& sprites, int index);
  /// Offers the decline button, and the rewarded one or the one that costs money.
  void OfferFor(bool money);

  void OnJustAfterMicroGameActivated() override;
  void OnMicroGameClosing(bool rewardedWatched) override;
  void OnJustBeforeMicroGameDeActivated() override;

 private:
  void OnAnimEventOccured(const std::string& name);
  void StopListening();
  static void SetShown(Button* button, bool isShown);

  PopupParts _parts;
  Tween _finishFallback;
  Tween _turn;
};

}  // namespace zv::popups
