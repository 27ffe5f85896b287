#pragma once

#include "engine/ui/Rect.h"
#include "game/framework/RewardedOffer.h"

namespace zv::menu {

/// The menu's joker counter. Jokers are spent in the games; here a player who has none wins one for a rewarded ad.
class JokerButtonMainMenu final : public Component {
 public:
  static void AddTo(GameObject& parent, const Place& place);

 private:
  void OnClickedToButton();

  RewardedOffer _video;
};

}  // namespace zv::menu
