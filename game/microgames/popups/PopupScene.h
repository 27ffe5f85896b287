#pragma once

#include "game/framework/microgame/MicroGameCatalogue.h"

namespace zv::popups {

/// The template of the item popups, which serves all four of their kinds.
MicroGameTemplate RewardedObjectPopupScene();
MicroGameTemplate MysteryBoxScene();
/// The template of both kinds of the character's popup.
MicroGameTemplate CustomizableCharacterPopupScene();

}  // namespace zv::popups
