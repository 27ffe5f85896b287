/*
 * Lets the player collect the day's prize. A press is checked against the saved daily data, marked
 * as collected, paid out as one joker, and then passed on through Clicked, which the daily screen
 * uses to show its popup and close. AddTo leaves the key hidden; the screen shows it while the
 * prize is available.
 */
#include "game/modes/daily/DailyChallenges_CollectButton.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::daily {
namespace {

constexpr float kCollectTime = 0.45f;

}  // namespace

DailyChallenges_CollectButton& DailyChallenges_CollectButton::AddTo(GameObject& parent, const Place& place) {
  Key& key = ui::AddKey(parent, "CollectButton", place, kAmber).SetIcon("lightbulb", 96).SetLabel("Collect", 80);
  key.Label()->SetColor(kInk);
  key.GetIcon()->SetColor(kInk);
  auto& animator = key.Object().Add<Animator>();
  // The key swells to 1.12 by 0.15 s, then shrinks to nothing by 0.45 s; the clip leaves it at
  // scale 0 but still active.
  animator.AddClip("Collect", kCollectTime)
      .Scale(key.Object(), {{0, 1}, {0.15f, 1.12f, Ease::OutQuad}, {kCollectTime, 0, Ease::InBack}});
  key.Object().SetActive(false);
  return key.Object().Add<DailyChallenges_CollectButton>(key, animator);
}

DailyChallenges_CollectButton::DailyChallenges_CollectButton(Key& key, Animator& animator)
    : _key(key), _animator(animator) {
  key.Clicked.Add(this, &DailyChallenges_CollectButton::OnClick);
}

// The saved flag, not this key, decides: a second press, or one from a screen opened again, finds it set.
void DailyChallenges_CollectButton::OnClick() {
  DailyChallenges_Data& daily = GameDataManager::GameData().dailyChallenges;
  if (!daily.IsPrizeButtonAvailable()) return;
  _key.SetInteractable(false);
  daily.PrizeCollected();
  GivePrize();
  _animator.SetTrigger("Collect");
  sdk::TembrixSDK::SendAnalyticEvent("GD_IsChallengeKeyEarned", {});
  GameDataManager::GameData().DailyCollected();
  // Raised last, and only for a press that paid out, so listeners find the prize already granted.
  Clicked.Raise();
}

void DailyChallenges_CollectButton::GivePrize() {
  SoundManager::PlayOneShot(SoundTypes::Leaderboard);
  VibrationManager::Vibrate(HapticKind::Success);
  GameDataClass& data = GameDataManager::GameData();
  data.SetAvailableJokerCount(data.GetAvailableJokerCount() + 1);
}

}  // namespace zv::daily
