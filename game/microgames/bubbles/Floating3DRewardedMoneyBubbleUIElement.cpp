/*
 * Gives each opening of the overlay a new balloon and a new rewarded offer. A tap shows the video,
 * and a reward leads to Pop, which stops the floating, starts the animation and pays at once. The
 * animator's event then closes the overlay, and OnDisable drops both the offer and the balloon.
 */
#include "game/microgames/bubbles/Floating3DRewardedMoneyBubbleUIElement.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/framework/UIManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv::bubbles {

Floating3DRewardedMoneyBubbleUIElement::Floating3DRewardedMoneyBubbleUIElement(
    FloatingSettings floating, OverlayTypes moneyBubbleType, Template<MoneyBubbleAmountHolder> moneyBubblePrefab)
    : Floating3DItemOverlayUIElement(std::move(floating)),
      _moneyBubbleType(moneyBubbleType),
      _moneyBubblePrefab(std::move(moneyBubblePrefab)) {}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
  _video.emplace();
  _moneyBubble = _moneyBubblePrefab.Instantiate(Object());
  _animator = _moneyBubble->Object().GetInChildren<Animator>();
  // Whichever event this animator reaches closes the overlay, so no clip but the pop may carry
  // one.
  _animator->EventReached.Add(this, [this] { UIManager::Instance->CloseOverlay(_moneyBubbleType); });
  SetCollider(_moneyBubble->Object().GetInChildren<Collider>());
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
  _video.reset();
  if (_moneyBubble) _moneyBubble->Object().Destroy();
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
  // Stands before the analytics call, so that taps made while the offer is waiting are not
  // counted.
  if (_video->IsWaiting()) return;
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_Rewarded_PrizeBalloon_Pop",
                                               {{"Type", IsPrimary() ? "Primary" : "Secondary"}});
  _video->Show("MoneyBubble" + std::string(ToString(_moneyBubbleType)), [this](bool rewarded) {
    if (rewarded) Pop();
  });
}

void Floating3DRewardedMoneyBubbleUIElement::OnHitToBorder() { _animator->SetTrigger("Hit"); }

void Floating3DRewardedMoneyBubbleUIElement::Pop() {
  // Also keeps a bump from cutting the pop short, and with it the closing of the overlay.
  StopFloating();
  _animator->SetTrigger("Pop");
  // Keeps the balloon from being touched again while the pop plays.
  for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
  const auto pay = IsPrimary() ? GameDataManager::AddPrimaryMoney : GameDataManager::AddSecondaryMoney;
  // The amount comes from the balloon's own instance, so each prefab can set its own in place of
  // the default 500.
  pay(_moneyBubble->RewardAmount, {FeedbackType::ImageParticleFeedback});
}

}  // namespace zv::bubbles
