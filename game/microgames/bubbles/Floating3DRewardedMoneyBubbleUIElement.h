#pragma once

#include "engine/assets/Template.h"
#include "game/framework/RewardedOffer.h"
#include "game/screens/ScreenTypes.h"
#include "game/screens/floating/Floating3DItemOverlayUIElement.h"

namespace zv {
class Animator;
}

namespace zv::bubbles {

/// The root of a balloon. Below it are its colliders and an animator with the triggers "Hit" and "Pop", whose one
/// event ends the pop.
struct MoneyBubbleAmountHolder : Component {
  int RewardAmount = 500;
};

/// A balloon that pays money for a rewarded ad, once each time that its overlay opens.
class Floating3DRewardedMoneyBubbleUIElement : public Floating3DItemOverlayUIElement {
 public:
  Floating3DRewardedMoneyBubbleUIElement(FloatingSettings floating, OverlayTypes moneyBubbleType,
                                         Template<MoneyBubbleAmountHolder> moneyBubblePrefab);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTappedOnTheItem() override;
  void OnHitToBorder() override;
  void Pop();
  bool IsPrimary() const { return _moneyBubbleType == OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI; }

  OverlayTypes _moneyBubbleType;
  Template<MoneyBubbleAmountHolder> _moneyBubblePrefab;
  Ref<MoneyBubbleAmountHolder> _moneyBubble;
  Ref<Animator> _animator;
  std::optional<RewardedOffer> _video;  ///< Lives as long as the balloon is there to be paid for.
};

}  // namespace zv::bubbles
