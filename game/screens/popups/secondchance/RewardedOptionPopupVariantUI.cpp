/*
 * Takes one choice from the player and reports it with one of two events. Initialize locks the
 * keys and starts the opening; the animator's events then unlock them, refuse when the countdown
 * runs out, and finish a refusal. A refusal is reported only after the closing animation, whereas
 * the rewarded choice is reported at once, with no closing started here.
 */
#include "game/screens/popups/secondchance/RewardedOptionPopupVariantUI.h"

#include "engine/core/Log.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/screens/Toast.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {

RewardedOptionPopupVariantUI::RewardedOptionPopupVariantUI(GameObject& mainObject, Animator& animator,
                                                           Button& retryButton, Button& noThanksButton,
                                                           EventNames eventNames)
    : IPlixScripts(Object(), mainObject),
      _animator(animator),
      _retryButton(retryButton),
      _noThanksButton(noThanksButton),
      _eventNames(eventNames) {}

void RewardedOptionPopupVariantUI::Initialize() {
  _retryButton.Clicked.Add(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
  _noThanksButton.Clicked.Add(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
  _animator.EventReached.Add(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
  SetButtonsEnabled(false);
  _selectedOption = Choice::None;
  _animator.SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void RewardedOptionPopupVariantUI::OnAnimEventOccured(const std::string& key) {
  if (key == "OnEnableFinished") {
    SetButtonsEnabled(true);
  } else if (key == "CountdownEnded") {
    // Running out of time takes the same path as a press, with its sound, analytics event and
    // closing animation.
    OnNoThanksClicked();
  } else if (key == "OnDisableFinished") {
    Unbind();
    if (_selectedOption == Choice::Declined) {
      NoThanksButtonClicked.Raise();
    } else {
      // Reached when the closing animation ends though no refusal was recorded; neither event is
      // raised then.
      Log::Error("The outcome of the rewarded screen is undetermined");
    }
  }
}

void RewardedOptionPopupVariantUI::OnNoThanksClicked() {
  SetButtonsEnabled(false);
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  SendButtonEvent(_eventNames.noThanks);
  _selectedOption = Choice::Declined;
  _animator.SetTrigger("Close");
}

void RewardedOptionPopupVariantUI::OnRetryButtonClicked() {
  if (!_retryButton.IsInteractable()) return;
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  // Without a video only the toast appears: the keys stay enabled and bound, so the player can
  // press again or refuse.
  if (!sdk::TembrixSDK::IsRewardedAdReady()) return ShowToast("No video available!");
  SetButtonsEnabled(false);
  SendButtonEvent(_eventNames.rewarded);
  // Unbinding first keeps a countdown that is still running from turning the accepted offer into a
  // refusal.
  Unbind();
  RetryButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::SetButtonsEnabled(bool enabled) {
  _retryButton.SetInteractable(enabled);
  _noThanksButton.SetInteractable(enabled);
}

void RewardedOptionPopupVariantUI::Unbind() {
  _retryButton.Clicked.RemoveAll(this);
  _noThanksButton.Clicked.RemoveAll(this);
  _animator.EventReached.RemoveAll(this);
}

void RewardedOptionPopupVariantUI::SendButtonEvent(const char* name) const {
  sdk::TembrixSDK::SendAnalyticEvent(name, {{"m_LevelDuration", MiniGameSystemManager::GetGameplayTime(true, false)}},
                                     sdk::kWithGameProgress);
}

}  // namespace zv
