#pragma once

#include "engine/animation/Animator.h"
#include "game/modes/hub/jokers/JokerButton.h"
#include "game/modes/hub/jokers/JokerButtonTapToRestartPanel.h"
#include "game/modes/hub/jokers/RewardedContinueController.h"

// The objects of the hub's jokers and continues. All start hidden.
namespace zv {

JokerButton& BuildJokerButton(GameObject& content);
RewardedContinueController& BuildContinueOffer(GameObject& result, RewardedContinueController::Layouts layouts);
JokerButtonTapToRestartPanel& BuildTapToContinue(GameObject& canvas);
/// A joker that pops up at `at` and floats away, at the trigger "Enter".
Animator& BuildExtraJoker(GameObject& result, Vec2 at);

}  // namespace zv
