#pragma once

#include "engine/ui/style/Palette.h"
#include "game/framework/microgame/MicroGameManager.h"
#include "game/microgames/popups/RewardPopup.h"

namespace zv::popups {

/// What stands in the middle of a popup's card.
enum class Showcase {
  Item,       ///< The item on a glow, which leaps as it is won.
  GiftBox,    ///< A wrapped box, whose lid flies off to show the item.
  Character,  ///< The penguin, wearing the item.
};

struct PopupLook {
  std::string title;
  Color titleColor;
  std::string rewardedLabel;  ///< Empty: no rewarded button.
  bool sells = false;         ///< Has a button that costs money.
  Showcase showcase = Showcase::Item;
};

struct PopupModel {
  PopupParts parts;
  MicroGameSettings settings;
};

/// Builds a popup's card on a canvas over the game, with its clips "Start", "Open" and "Close". The component goes on
/// the returned object.
PopupModel AddPopup(GameObject& root, const PopupLook& look);

}  // namespace zv::popups
