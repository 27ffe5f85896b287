#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/FeedbackType.h"
#include "game/framework/microgame/MicroGameManager.h"
#include "game/input/AnimEventTriggerDetector.h"
#include "game/screens/IPlixScripts.h"

namespace zv::toolset {

inline constexpr int kToolCount = 3;
template <class T>
using PerTool = std::array<T, kToolCount>;

/// The pieces of the toolset's panel. A lock or a tag may be missing.
struct ToolsetLook {
  PerTool<Image*> rewardedObjectImages;
  Button& rewardedButton;  ///< Of tool 2, which a rewarded ad unlocks.
  Button& buyMoneyButton;  ///< Of tool 1, which money buys.
  Button& noThanksButton;  ///< Of tool 0, which is free.
  PerTool<GameObject*> locks;
  PerTool<GameObject*> tags;
  PerTool<Image*> selectedFrameRenderers;
  Text& coinItemPriceAvailable;
  Text& coinItemPriceLocked;
  GameObject& priceTagAvailable;  ///< The player can pay for tool 1.
  GameObject& priceTagLocked;
  /// Its triggers: "Open", "Close", "BuyPaid", "GetRewarded"; its event "Closed".
  Animator& animator;
  AnimEventTriggerDetector& animEventTriggerDetector;
  /// Celebrates the rewarded tool, with the trigger "Play".
  Animator& rewardedAnimator;
  Color regularColor;
  Color selectedColor;
};

/// Three tools of the game beside its play, for the whole level: the first is free, the second is bought once with
/// money and the third is unlocked once with a rewarded ad. The key of a tool that the player has selects it.
class ToolsetMicroGame : public MicroGameManager, public IPlixScripts {
 public:
  ToolsetMicroGame(MicroGameSettings settings, GameObject& mainObject, const ToolsetLook& look);

  void ForceMicroGameClosing(bool rewardedWatched) override;

 private:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override;
  void OnMicroGameClosing(bool rewardedWatched) override;

  void ToolsetRewardedPressed();
  void ToolsetBuyMoneyPressed();
  void ToolsetNoThanksClicked();
  void OnMiniGameManagerFinishCalled(bool success);
  void OnGameScoreUpdated(int amount, const FeedbackTypes& feedback);
  void OnAnimEvent(const std::string& name);

  bool IsLocked(int tool) const;
  void SelectOwned(int tool);
  /// Hands the selection over from the tool that has it.
  void Select(int tool);
  void SetAllButtons();
  void SetLocked(int tool);
  void SetUnlocked(int tool);
  void SetSelected(int tool);
  void ShowLockAndTag(int tool, bool isShown);
  void SetPriceTag();
  void ListenToToolButtons(bool isListening);

  ToolsetLook _look;
};

}  // namespace zv::toolset
