#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "game/screens/IPlixScripts.h"

namespace zv {

/// The content of a second-chance or fail screen: a rewarded choice and a refusal, which a countdown makes by itself.
/// Its keys answer only once the opening is over. The animator has "WithDelay" and "WithoutDelay", which end in
/// "OnEnableFinished" and lead to the countdown, which ends in "CountdownEnded", and "Close", which ends in
/// "OnDisableFinished".
class RewardedOptionPopupVariantUI : public Component, public IPlixScripts {
 public:
  /// The analytics events of the two choices.
  struct EventNames {
    const char* rewarded;
    const char* noThanks;
  };

  Event<> RetryButtonClicked;
  Event<> NoThanksButtonClicked;

  RewardedOptionPopupVariantUI(GameObject& mainObject, Animator& animator, Button& retryButton, Button& noThanksButton,
                               EventNames eventNames);

  void Initialize();

 private:
  void OnAnimEventOccured(const std::string& key);
  void OnRetryButtonClicked();
  void OnNoThanksClicked();
  void SetButtonsEnabled(bool enabled);
  void Unbind();
  void SendButtonEvent(const char* name) const;

  Animator& _animator;
  Button& _retryButton;
  Button& _noThanksButton;
  EventNames _eventNames;
  enum class Choice { None, Declined } _selectedOption = Choice::None;
};

using RewardedOptionContent = Template<RewardedOptionPopupVariantUI>;

/// The second-chance screen: a rewarded retry, or giving up.
RewardedOptionContent RewardedOptionRetryPrefab();
/// The fail screen: skipping the level for a rewarded ad, or playing it again.
RewardedOptionContent RewardedOptionSkipPrefab();

}  // namespace zv
